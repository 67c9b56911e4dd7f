#include "output/GridPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace quillory {
namespace {

constexpr int kTwipsPerPoint = 20;
constexpr int kLineTwips = 20; // the squares' lines: a point wide, in black
constexpr qreal kGridFontPoints = 12;
const QColor kHatchColour(128, 128, 128);

QFont cellFont(qreal pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// The largest size up to `pixelSize` at which the text's ink fits inside `area`.
QFont fittedFont(const QString& text, qreal pixelSize, bool bold, const QRectF& area) {
    QFont font = cellFont(pixelSize, bold);
    for (int size = font.pixelSize(); size > 1; size = size * 9 / 10) {
        font.setPixelSize(size);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.width() <= area.width() && ink.height() <= area.height())
            break;
    }
    return font;
}

// The text's ink centred in the area, whatever the font's own spacing above and below.
void drawCentred(QPainter& painter, const QString& text, const QFont& font, const QRectF& area) {
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    painter.setFont(font);
    painter.drawText(
        QPointF(area.center().x() - ink.center().x(), area.center().y() - ink.center().y()), text);
}

struct CellPlan {
    const GridModel& grid;
    const GridInk& ink;
    bool crossword; // letters sit under the band the clue numbers take
};

qreal numberPixels(const CellPlan& plan, const QRect& cell) {
    return plan.ink.numberPoints > 0 ? plan.ink.numberPoints * kTwipsPerPoint
                                     : cell.height() * 2 / 5.0;
}

// Where a letter goes: under the clue number's band in a crossword, else the whole square,
// inside the square's lines either way.
QRectF letterArea(const CellPlan& plan, const QRect& cell) {
    const qreal inset = kLineTwips * 2.5;
    QRectF area = QRectF(cell).adjusted(inset, inset, -inset, -inset);
    if (plan.crossword)
        area.setTop(cell.top() + kLineTwips +
                    QFontMetricsF(cellFont(numberPixels(plan, cell), true)).height());
    return area;
}

void paintBlocked(QPainter& painter, const CellPlan& plan, const QRect& cell) {
    if (plan.ink.solidBlocks) {
        painter.fillRect(cell, Qt::black);
        return;
    }
    painter.fillRect(cell, Qt::white);
    painter.save();
    painter.setClipRect(cell);
    painter.setPen(QPen(kHatchColour, kLineTwips * 1.5));
    const int step = std::max(cell.width(), cell.height()) / 4;
    for (int d = step / 2; d < cell.width() + cell.height(); d += step)
        painter.drawLine(QPoint(cell.left() + d, cell.top()), QPoint(cell.left(), cell.top() + d));
    painter.restore();
}

// A clue number small in the top-left corner and the letter typed, if any, under it.
void paintNumberedCell(QPainter& painter, const CellPlan& plan, const QRect& cell,
                       const QString& number, const QString& letter) {
    const QFont font = cellFont(numberPixels(plan, cell), true);
    painter.setFont(font);
    painter.drawText(QPointF(cell.left() + kLineTwips * 2,
                             cell.top() + kLineTwips + QFontMetricsF(font).ascent()),
                     number);
    if (!letter.isEmpty()) {
        const QRectF area = letterArea(plan, cell);
        drawCentred(painter, letter, fittedFont(letter, area.height(), true, area), area);
    }
}

void paintText(QPainter& painter, const CellPlan& plan, const GridModel::Cell& cell,
               const QRect& rect) {
    const QRectF area = letterArea(plan, rect);
    if (plan.ink.squareTwips > 0 || plan.crossword) {
        drawCentred(painter, cell.text, fittedFont(cell.text, area.height(), true, area), area);
        return;
    }
    // The size the screen gives the letter, unless the square is too small for it.
    const qreal points = cell.fontSize > 0 ? cell.fontSize : kGridFontPoints;
    painter.setFont(fittedFont(cell.text, points * kTwipsPerPoint, cell.bold, area));
    painter.drawText(rect, static_cast<int>(cell.alignment), cell.text);
}

void paintCell(QPainter& painter, const CellPlan& plan, const GridModel::Cell& cell,
               const QRect& rect) {
    if (cell.text == QLatin1String("*")) {
        paintBlocked(painter, plan, rect);
    } else {
        painter.fillRect(rect, cell.backColor.value_or(plan.grid.backColor()));
        painter.setPen(cell.foreColor.value_or(plan.grid.foreColor()));
        static const QRegularExpression numbered(QStringLiteral("^(\\d+)(?: (\\S?))?$"));
        const QRegularExpressionMatch match = numbered.match(cell.text);
        if (match.hasMatch())
            paintNumberedCell(painter, plan, rect, match.captured(1), match.captured(2));
        else if (!cell.text.trimmed().isEmpty())
            paintText(painter, plan, cell, rect);
    }
    painter.setPen(QPen(Qt::black, kLineTwips));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

// A crossword's squares hold clue numbers; a word search's hold only letters.
bool hasNumbers(const GridModel& grid) {
    static const QRegularExpression numbered(QStringLiteral("^\\d+( \\S)?$"));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (numbered.match(grid.text(r, c)).hasMatch())
                return true;
    return false;
}

} // namespace

QSize gridSizeTwips(const GridModel& grid, int firstGridCol) {
    QSize size;
    for (int c = std::max(firstGridCol, 0); c < grid.cols(); ++c)
        size.rwidth() += grid.colWidth(c);
    for (int r = 0; r < grid.rows(); ++r)
        size.rheight() += grid.rowHeight(r);
    return size;
}

void paintGridPicture(QPainter& painter, const GridModel& grid, int firstGridCol,
                      const GridInk& ink) {
    const int first = std::max(firstGridCol, 0);
    if (ink.squareTwips > 0) {
        paintGridPart(painter, grid, QRect(first, 0, grid.cols() - first, grid.rows()), ink);
        return;
    }
    const CellPlan plan{grid, ink, hasNumbers(grid)};
    painter.save();
    int y = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        const int height = grid.rowHeight(r);
        int x = 0;
        for (int c = first; c < grid.cols(); ++c) {
            const int width = grid.colWidth(c);
            if (width > 0)
                paintCell(painter, plan, grid.cell(r, c), QRect(x, y, width, height));
            x += width;
        }
        y += height;
    }
    painter.restore();
}

void paintGridPart(QPainter& painter, const GridModel& grid, const QRect& part,
                   const GridInk& ink) {
    const CellPlan plan{grid, ink, hasNumbers(grid)};
    const int side = ink.squareTwips;
    painter.save();
    for (int r = part.top(); r <= part.bottom() && r < grid.rows(); ++r) {
        for (int c = part.left(); c <= part.right() && c < grid.cols(); ++c)
            paintCell(painter, plan, grid.cell(r, c),
                      QRect((c - part.left()) * side, (r - part.top()) * side, side, side));
    }
    painter.restore();
}

} // namespace quillory
