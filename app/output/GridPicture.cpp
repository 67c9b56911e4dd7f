#include "output/GridPicture.h"

#include <QPainter>
#include <QRegularExpression>

namespace quillory {
namespace {

constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerPixel = 15; // the frame line is one screen pixel wide
constexpr qreal kGridFontPoints = 12;

QFont cellFont(qreal pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// A clue number small in the top-left corner and the letter typed, if any, in the middle.
void paintNumberedCell(QPainter& painter, const QRect& cell, const QString& number,
                       const QString& letter) {
    painter.setFont(cellFont(cell.height() * 2 / 5.0, true));
    painter.drawText(cell.adjusted(2 * kTwipsPerPixel, kTwipsPerPixel, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, number);
    if (!letter.isEmpty()) {
        painter.setFont(cellFont(cell.height() * 6 / 10.0, true));
        painter.drawText(cell.adjusted(0, cell.height() / 6, 0, 0), Qt::AlignCenter, letter);
    }
}

void paintCell(QPainter& painter, const GridModel& grid, const GridModel::Cell& cell,
               const QRect& rect) {
    if (cell.text == QLatin1String("*")) {
        painter.fillRect(rect, Qt::black);
        return;
    }
    painter.fillRect(rect, cell.backColor.value_or(grid.backColor()));
    painter.setPen(cell.foreColor.value_or(grid.foreColor()));
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)(?: (\\S?))?$"));
    const QRegularExpressionMatch match = numbered.match(cell.text);
    if (match.hasMatch()) {
        paintNumberedCell(painter, rect, match.captured(1), match.captured(2));
    } else {
        const qreal points = cell.fontSize > 0 ? cell.fontSize : kGridFontPoints;
        painter.setFont(cellFont(points * kTwipsPerPoint, cell.bold));
        painter.drawText(rect, static_cast<int>(cell.alignment), cell.text);
    }
    painter.setPen(QPen(Qt::darkGray, kTwipsPerPixel));
    painter.drawRect(rect);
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

void paintGridPicture(QPainter& painter, const GridModel& grid, int firstGridCol) {
    painter.save();
    int y = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        const int height = grid.rowHeight(r);
        int x = 0;
        for (int c = std::max(firstGridCol, 0); c < grid.cols(); ++c) {
            const int width = grid.colWidth(c);
            if (width > 0)
                paintCell(painter, grid, grid.cell(r, c), QRect(x, y, width, height));
            x += width;
        }
        y += height;
    }
    painter.restore();
}

} // namespace quillory
