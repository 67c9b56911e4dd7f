#include "output/PrintedGrid.h"

#include "puzzle/CrosswordColours.h"

#include <algorithm>

namespace quillory {

QRect openArea(const Crossword& crossword) {
    QRect area;
    for (int r = 0; r < crossword.rows(); ++r) {
        for (int c = 0; c < crossword.cols(); ++c) {
            if (!crossword.cell({r, c}).isBlocked())
                area |= QRect(c, r, 1, 1);
        }
    }
    return area;
}

PrintedGrid crosswordSheet(const Crossword& crossword, CrosswordLetters letters, QColor foreColor,
                           QColor backColor) {
    const QRect area = openArea(crossword);
    PrintedGrid sheet;
    sheet.crossword = true;
    sheet.foreColor = foreColor;
    sheet.backColor = backColor;
    sheet.rowHeights.fill(kCrosswordCellTwips, area.height());
    sheet.colWidths.fill(kCrosswordCellTwips, area.width());
    for (int r = area.top(); r <= area.bottom(); ++r) {
        QVector<PrintedSquare> row;
        for (int c = area.left(); c <= area.right(); ++c) {
            const PuzzleCell& cell = crossword.cell({r, c});
            PrintedSquare square;
            square.blocked = cell.isBlocked();
            square.number = cell.kind == CellKind::Numbered ? cell.number : 0;
            const QChar shown = letters == CrosswordLetters::Answers ? cell.answer : cell.typed;
            if (!square.blocked && shown.isLetter())
                square.letter = QString(shown.toUpper());
            square.bold = true;
            row.append(square);
        }
        sheet.squares.append(row);
    }
    return sheet;
}

PrintedGrid wordSearchSheet(const GridModel& grid, int firstGridCol) {
    const int first = std::max(firstGridCol, 0);
    PrintedGrid sheet;
    sheet.foreColor = grid.foreColor();
    sheet.backColor = grid.backColor();
    for (int c = first; c < grid.cols(); ++c)
        sheet.colWidths.append(grid.colWidth(c));
    for (int r = 0; r < grid.rows(); ++r) {
        sheet.rowHeights.append(grid.rowHeight(r));
        QVector<PrintedSquare> row;
        for (int c = first; c < grid.cols(); ++c) {
            const GridModel::Cell& cell = grid.cell(r, c);
            PrintedSquare square;
            square.blocked = cell.text == QLatin1String("*");
            if (!square.blocked && !cell.text.trimmed().isEmpty())
                square.letter = cell.text;
            square.foreColor = cell.foreColor;
            square.backColor = cell.backColor;
            square.alignment = cell.alignment;
            square.fontSize = cell.fontSize;
            square.bold = cell.bold;
            row.append(square);
        }
        sheet.squares.append(row);
    }
    return sheet;
}

} // namespace quillory
