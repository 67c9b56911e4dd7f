#include "puzzle/GridText.h"

#include "puzzle/CellSize.h"

#include <algorithm>

namespace quillory {

void showGridText(GridModel& grid, Puzzle& puzzle, int screenWidthPx) {
    grid.setRows(puzzle.gridRows);
    grid.setCols(puzzle.gridCols);
    const CellSize size = cellSizeForScreenWidth(screenWidthPx);
    grid.setAllRowHeights(size.twips);
    grid.setAllColWidths(size.twips);
    puzzle.cellFontSize = static_cast<qint16>(size.fontSize);
    GridModel::Cell cell;
    cell.alignment = Qt::AlignCenter;
    cell.bold = true;
    cell.fontSize = puzzle.cellFontSize;
    for (int r = 0; r < puzzle.gridRows; ++r) {
        for (int c = 0; c < puzzle.gridCols; ++c) {
            cell.text = puzzle.gridText.mid(r * puzzle.gridCols + c, 1);
            grid.setCell(r, c, cell);
        }
    }
}

void showFillerLetters(GridModel& grid, const WordSearchLetters& letters) {
    grid.beginBulkUpdate();
    const int rows = std::min<int>(grid.rows(), static_cast<int>(letters.rows.size()));
    for (int r = 0; r < rows; ++r) {
        const QString& row = letters.rows[r];
        for (int c = 0; c < std::min<int>(grid.cols(), static_cast<int>(row.size())); ++c) {
            if (grid.text(r, c) == QStringLiteral("*"))
                grid.setText(r, c, QString(row[c]));
        }
    }
    grid.endBulkUpdate();
}

} // namespace quillory
