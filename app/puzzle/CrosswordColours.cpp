#include "puzzle/CrosswordColours.h"

namespace quillory {
void colourCrossword(GridModel& grid, Puzzle& puzzle, int firstGridCol) {
    const bool alreadyColoured =
        grid.foreColor() == kCrosswordBlockedColour && grid.backColor() == kCrosswordBlockedColour;
    if (!alreadyColoured || !puzzle.normalForeColor || !puzzle.normalBackColor) {
        puzzle.normalForeColor = grid.foreColor().rgb();
        puzzle.normalBackColor = grid.backColor().rgb();
    }
    const QColor fore = QColor::fromRgb(*puzzle.normalForeColor);
    const QColor back = QColor::fromRgb(*puzzle.normalBackColor);
    grid.beginBulkUpdate();
    grid.setForeColor(kCrosswordBlockedColour);
    grid.setBackColor(kCrosswordBlockedColour);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = firstGridCol; c < grid.cols(); ++c) {
            GridModel::Cell cell = grid.cell(r, c);
            if (!cell.isSquare || cell.kind == CellKind::Blocked)
                continue;
            if (cell.kind == CellKind::Numbered) {
                cell.alignment = Qt::AlignLeft | Qt::AlignTop;
                cell.fontSize = 4;
            } else {
                // Letters the student types show large and bold in the middle of the cell.
                cell.alignment = Qt::AlignCenter;
                cell.fontSize = puzzle.cellFontSize;
            }
            cell.bold = true;
            cell.foreColor = fore;
            cell.backColor = back;
            grid.setCell(r, c, cell);
        }
    }
    grid.endBulkUpdate();
}

} // namespace quillory
