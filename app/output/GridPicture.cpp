#include "output/GridPicture.h"

#include <QFontMetricsF>
#include <QPainter>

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
    const PrintedGrid& grid;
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

// A clue number small in the top-left corner and the letter it shows, if any, under it.
void paintNumberedCell(QPainter& painter, const CellPlan& plan, const QRect& cell, int number,
                       const QString& letter) {
    const QFont font = cellFont(numberPixels(plan, cell), true);
    painter.setFont(font);
    painter.drawText(QPointF(cell.left() + kLineTwips * 2,
                             cell.top() + kLineTwips + QFontMetricsF(font).ascent()),
                     QString::number(number));
    if (!letter.isEmpty()) {
        const QRectF area = letterArea(plan, cell);
        drawCentred(painter, letter, fittedFont(letter, area.height(), true, area), area);
    }
}

void paintText(QPainter& painter, const CellPlan& plan, const PrintedSquare& square,
               const QRect& rect) {
    const QString& text = square.letter;
    const QRectF area = letterArea(plan, rect);
    if (plan.ink.squareTwips > 0 || plan.crossword) {
        drawCentred(painter, text, fittedFont(text, area.height(), true, area), area);
        return;
    }
    // The size the screen gives the letter, unless the square is too small for it.
    const qreal points = square.fontSize > 0 ? square.fontSize : kGridFontPoints;
    painter.setFont(fittedFont(text, points * kTwipsPerPoint, square.bold, area));
    painter.drawText(rect, static_cast<int>(square.alignment), text);
}

void paintCell(QPainter& painter, const CellPlan& plan, const PrintedSquare& square,
               const QRect& rect) {
    if (square.blocked) {
        paintBlocked(painter, plan, rect);
    } else {
        painter.fillRect(rect, square.backColor.value_or(plan.grid.backColor));
        painter.setPen(square.foreColor.value_or(plan.grid.foreColor));
        if (square.number > 0)
            paintNumberedCell(painter, plan, rect, square.number, square.letter);
        else if (!square.letter.trimmed().isEmpty())
            paintText(painter, plan, square, rect);
    }
    painter.setPen(QPen(Qt::black, kLineTwips));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

} // namespace

QSize gridSizeTwips(const PrintedGrid& grid) {
    QSize size;
    for (const int width : grid.colWidths)
        size.rwidth() += width;
    for (const int height : grid.rowHeights)
        size.rheight() += height;
    return size;
}

void paintGridPicture(QPainter& painter, const PrintedGrid& grid, const GridInk& ink) {
    if (ink.squareTwips > 0) {
        paintGridPart(painter, grid, QRect(0, 0, grid.cols(), grid.rows()), ink);
        return;
    }
    const CellPlan plan{grid, ink, grid.crossword};
    painter.save();
    int y = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        const int height = grid.rowHeights[r];
        int x = 0;
        for (int c = 0; c < grid.cols(); ++c) {
            const int width = grid.colWidths[c];
            if (width > 0)
                paintCell(painter, plan, grid.square(r, c), QRect(x, y, width, height));
            x += width;
        }
        y += height;
    }
    painter.restore();
}

void paintGridPart(QPainter& painter, const PrintedGrid& grid, const QRect& part,
                   const GridInk& ink) {
    const CellPlan plan{grid, ink, grid.crossword};
    const int side = ink.squareTwips;
    painter.save();
    for (int r = part.top(); r <= part.bottom() && r < grid.rows(); ++r) {
        for (int c = part.left(); c <= part.right() && c < grid.cols(); ++c)
            paintCell(painter, plan, grid.square(r, c),
                      QRect((c - part.left()) * side, (r - part.top()) * side, side, side));
    }
    painter.restore();
}

} // namespace quillory
