#include "puzzle/GridText.h"

#include "puzzle/CellSize.h"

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

} // namespace quillory
