#include "shell/views/GridCellDelegate.h"

#include "shell/views/GridTableAdapter.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

// The letter's height as a share of the square, and the clue number's: large enough to
// read beside the clue lists, and still leaving the typed letter room of its own.
constexpr double kLetterShare = 2.0 / 3.0;
constexpr double kNumberShare = 0.42;
// On small squares the number may take up to this share of the room inside the frame to
// reach a readable size; the letter keeps the rest.
constexpr double kNumberRoomShare = 0.5;
constexpr int kReadableNumberPx = 12;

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

bool isBlocked(const QModelIndex& index) {
    return index.data(kCellKindRole).toInt() == int(CellKind::Blocked);
}

bool isCursor(const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (option.state & QStyle::State_HasFocus)
        return true;
    // The cursor stays in sight while the keyboard is in a list, so that the student
    // sees where typing will go on coming back.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->currentIndex() == index;
}

// A frame along one side: `outer` and `inner` rings, `band` wide in all, starting at the
// side's edge and going in by `step` (one pixel into the square per step).
void paintSide(QPainter* painter, QRect edge, QPoint step, int band, const FrameRings& rings) {
    const int outer = (band + 1) / 2;
    for (int i = 0; i < band; ++i) {
        painter->fillRect(edge, i < outer ? rings.outer : rings.inner);
        edge.translate(step);
    }
}

// Marks that show a state without its colour: a line inside the square for the
// selection, a bar under the letter for a found word.
void paintMark(QPainter* painter, const QRect& cell, const ShownCell& shown) {
    const int frame = cursorFrameWidth(cell.height());
    const int line = std::max(2, cell.height() / 20);
    const QRect inside = cell.adjusted(frame, frame, -frame, -frame);
    if (shown.mark == CellMark::Selected) {
        painter->setPen(QPen(shown.text, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        const int half = line / 2;
        painter->drawRect(inside.adjusted(half, half, -half - (line % 2 == 0 ? 1 : 0),
                                          -half - (line % 2 == 0 ? 1 : 0)));
    } else if (shown.mark == CellMark::Found) {
        const int width = inside.width() * 2 / 3;
        painter->fillRect(
            QRect(inside.center().x() - width / 2, inside.bottom() - line + 1, width, line),
            shown.text);
    }
}

// The selection always holds the cursor's square; only a selection of more than one
// square marks a word.
bool marksAWord(const QItemSelectionModel& model) {
    const QItemSelection selection = model.selection();
    return selection.size() > 1 || (!selection.isEmpty() && (selection.first().width() > 1 ||
                                                             selection.first().height() > 1));
}

} // namespace

ShownCell GridCellDelegate::shownAt(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QItemSelectionModel* model = view ? view->selectionModel() : nullptr;
    const bool selected = model ? marksAWord(*model) && model->isSelected(index)
                                : bool(option.state & QStyle::State_Selected);
    return shownCell(isBlocked(index), selected, index.data(kCellFoundRole).toBool(),
                     gridColoursFrom(option.palette));
}

// Each side of the frame is set against the square beside it, or against the view's
// background at the edge of the grid.
void GridCellDelegate::paintCursor(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index, const QColor& fill) const {
    const QRect cell = option.rect;
    const int band = cursorFrameWidth(cell.height());
    const auto neighbour = [&](int dr, int dc) {
        const QModelIndex beside = index.sibling(index.row() + dr, index.column() + dc);
        if (!beside.isValid())
            return option.palette.base().color();
        QStyleOptionViewItem besideOption = option;
        besideOption.state &= ~QStyle::State_Selected;
        return shownAt(besideOption, beside).fill;
    };
    const int w = cell.width();
    const int h = cell.height();
    paintSide(painter, QRect(cell.left(), cell.top(), w, 1), {0, 1}, band,
              cursorFrameRings(fill, neighbour(-1, 0)));
    paintSide(painter, QRect(cell.left(), cell.bottom(), w, 1), {0, -1}, band,
              cursorFrameRings(fill, neighbour(1, 0)));
    paintSide(painter, QRect(cell.left(), cell.top(), 1, h), {1, 0}, band,
              cursorFrameRings(fill, neighbour(0, -1)));
    paintSide(painter, QRect(cell.right(), cell.top(), 1, h), {-1, 0}, band,
              cursorFrameRings(fill, neighbour(0, 1)));
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect cell = option.rect;
    const ShownCell shown = shownAt(option, index);
    const bool blocked = isBlocked(index);
    painter->save();
    painter->fillRect(cell, shown.fill);
    if (!blocked) {
        painter->setPen(QPen(Qt::darkGray, 1));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        painter->setPen(shown.text);
        QFont font = index.data(Qt::FontRole).value<QFont>();
        font.setBold(true);
        paintText(painter, cell, index.data(kCellNumberRole).toInt(),
                  index.data(kCellLetterRole).toString(), font, shown.mark == CellMark::Found);
        paintMark(painter, cell, shown);
    }
    if (isCursor(option, index))
        paintCursor(painter, option, index, shown.fill);
    painter->restore();
}

// The text keeps clear of the cursor's frame and of the marks, so that neither hides it.
void GridCellDelegate::paintText(QPainter* painter, const QRect& cell, int number,
                                 const QString& letter, const QFont& font, bool underBar) const {
    const int frame = cursorFrameWidth(cell.height());
    const int bar = underBar ? std::max(2, cell.height() / 20) + 1 : 0;
    const QRectF inside = QRectF(cell).adjusted(frame, frame, -frame, -frame - bar);
    const double letterHeight = cell.height() * kLetterShare;
    if (number <= 0) {
        if (!letter.isEmpty())
            drawLetter(painter, font, letter, inside, letterHeight);
        return;
    }
    const double readable = std::min<double>(kReadableNumberPx, inside.height() * kNumberRoomShare);
    const double numberHeight = std::max(std::ceil(cell.height() * kNumberShare), readable);
    const QRectF corner(inside.topLeft(), QSizeF(inside.width(), numberHeight));
    const QRectF numberInk = drawFitted(painter, font, QString::number(number), corner,
                                        numberHeight, Qt::AlignLeft | Qt::AlignTop);
    if (letter.isEmpty())
        return;
    // The letter takes whichever room the number leaves is larger for it: under the
    // number, or beside it down the whole square.
    const double top = std::max(numberInk.bottom(), corner.bottom()) + 1;
    const QRectF below(inside.left(), top, inside.width(), inside.bottom() - top);
    const double left = numberInk.right() + 1;
    const QRectF beside(left, inside.top(), inside.right() - left, inside.height());
    const QString capital = QStringLiteral("H");
    const QRectF& room = fittedPixelSize(font, capital, beside, letterHeight) >
                                 fittedPixelSize(font, capital, below, letterHeight)
                             ? beside
                             : below;
    drawLetter(painter, font, letter, room, letterHeight);
}

} // namespace quillory
