#include "shell/views/GridCellDelegate.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

// The letter's height as a share of the square, and the clue number's.
constexpr double kLetterShare = 2.0 / 3.0;
constexpr double kNumberShare = 0.24;
// Below this the clue number could not be read at all.
constexpr int kSmallestNumberPx = 5;

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// How far the glyphs of `text` reach from the point they are drawn at, in `font`.
QRectF inkOf(const QFont& font, const QString& text) {
    return QFontMetricsF(font).tightBoundingRect(text);
}

// The largest pixel size at which the ink of `text` is no higher than `height` and fits
// `box`; 0 when not even the smallest size fits.
int fittedPixelSize(QFont font, const QString& text, const QRectF& box, double height) {
    font.setPixelSize(100);
    const QRectF ink = inkOf(font, text);
    if (ink.isEmpty())
        return 0;
    const double scale =
        std::min({height / ink.height(), box.height() / ink.height(), box.width() / ink.width()});
    int px = static_cast<int>(std::floor(100 * scale));
    // Hinting rounds the glyphs to whole pixels: step down until the ink truly fits.
    for (; px > 0; --px) {
        font.setPixelSize(px);
        const QRectF fitted = inkOf(font, text);
        if (fitted.width() <= box.width() && fitted.height() <= std::min(height, box.height()))
            break;
    }
    return px;
}

// Draws `text` as large as fits, its ink placed by `align` within `box`; returns the
// rectangle the ink takes.
QRectF drawFitted(QPainter* painter, QFont font, const QString& text, const QRectF& box,
                  double height, Qt::Alignment align) {
    const int px = fittedPixelSize(font, text, box, height);
    if (px <= 0)
        return {};
    font.setPixelSize(px);
    const QRectF ink = inkOf(font, text);
    QPointF at = box.center() - ink.center();
    if (align & Qt::AlignLeft)
        at.setX(box.left() - ink.left());
    if (align & Qt::AlignTop)
        at.setY(box.top() - ink.top());
    painter->setFont(font);
    painter->drawText(at, text);
    return ink.translated(at);
}

// Draws a letter as tall as a capital H of `height`, smaller only when the letter is too
// wide (W) or reaches too far below the line (Q, J) for `box`: so letters side by side
// share one size and one line.
void drawLetter(QPainter* painter, QFont font, const QString& letter, const QRectF& box,
                double height) {
    const QString capital = QStringLiteral("H");
    int px = fittedPixelSize(font, capital, box, height);
    QRectF ink;
    for (; px > 0; --px) {
        font.setPixelSize(px);
        ink = inkOf(font, letter);
        if (ink.width() <= box.width() && ink.height() <= box.height())
            break;
    }
    if (px <= 0 || ink.isEmpty())
        return;
    const QRectF capitalInk = inkOf(font, capital);
    QPointF at(box.center().x() - ink.center().x(), box.center().y() - capitalInk.center().y());
    // A tail below the line lifts the letter rather than leave the box.
    at.ry() -= std::max(0.0, at.y() + ink.bottom() - box.bottom());
    at.ry() += std::max(0.0, box.top() - (at.y() + ink.top()));
    painter->setFont(font);
    painter->drawText(at, letter);
}

void paintCursor(QPainter* painter, const QRect& cell, const QColor& fill) {
    const int width = cursorFrameWidth(cell.height());
    const QColor colour = cursorFrameColour(fill);
    painter->fillRect(QRect(cell.left(), cell.top(), cell.width(), width), colour);
    painter->fillRect(QRect(cell.left(), cell.bottom() - width + 1, cell.width(), width), colour);
    painter->fillRect(QRect(cell.left(), cell.top(), width, cell.height()), colour);
    painter->fillRect(QRect(cell.right() - width + 1, cell.top(), width, cell.height()), colour);
}

bool isCursor(const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (option.state & QStyle::State_HasFocus)
        return true;
    // The cursor stays in sight while the keyboard is in a list, so that the student
    // sees where typing will go on coming back.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->currentIndex() == index;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor cursorFrameColour(const QColor& fill) {
    const QColor darkRed(200, 0, 0);
    const QColor yellow(255, 255, 0);
    return contrastRatio(darkRed, fill) >= contrastRatio(yellow, fill) ? darkRed : yellow;
}

int cursorFrameWidth(int square) {
    return std::max(3, static_cast<int>(std::lround(square / 12.0)));
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = option.rect;
    const bool blocked = text == QLatin1String("*");
    const bool selected = option.state & QStyle::State_Selected;
    QColor fill = index.data(Qt::BackgroundRole).value<QColor>();
    if (blocked)
        fill = Qt::black;
    else if (selected)
        fill = kSelectionFill;
    painter->save();
    painter->fillRect(cell, fill);
    if (!blocked) {
        painter->setPen(QPen(Qt::darkGray, 1));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        painter->setPen(selected ? QColor(Qt::black)
                                 : index.data(Qt::ForegroundRole).value<QColor>());
        QFont font = index.data(Qt::FontRole).value<QFont>();
        font.setBold(true);
        paintText(painter, cell, text, font);
    }
    if (isCursor(option, index))
        paintCursor(painter, cell, fill);
    painter->restore();
}

// The text keeps clear of the cursor's frame, so that the frame never hides it.
void GridCellDelegate::paintText(QPainter* painter, const QRect& cell, const QString& text,
                                 const QFont& font) const {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)(?: (\\S?))?$"));
    const int frame = cursorFrameWidth(cell.height());
    const QRectF inside = QRectF(cell).adjusted(frame, frame, -frame, -frame);
    const double letterHeight = cell.height() * kLetterShare;
    const QRegularExpressionMatch match = numbered.match(text);
    if (!match.hasMatch()) {
        const QString letter = text.trimmed();
        if (!letter.isEmpty())
            drawLetter(painter, font, letter, inside, letterHeight);
        return;
    }
    const double numberHeight = std::max<double>(kSmallestNumberPx, cell.height() * kNumberShare);
    const QRectF corner(inside.topLeft(), QSizeF(inside.width(), numberHeight));
    const QRectF number = drawFitted(painter, font, match.captured(1), corner, numberHeight,
                                     Qt::AlignLeft | Qt::AlignTop);
    if (match.captured(2).isEmpty())
        return;
    // The letter sits under the number, in the rest of the square.
    const double top = std::max(number.bottom(), corner.bottom()) + 1;
    const QRectF below(inside.left(), top, inside.width(), inside.bottom() - top);
    drawLetter(painter, font, match.captured(2), below, letterHeight);
}

} // namespace quillory
