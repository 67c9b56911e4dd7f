#pragma once

namespace quillory {

struct CellSize {
    int twips;    // row height and column width
    int fontSize; // points
};

// The grid's cell size for a screen width. The sizes were tuned for a few common screens;
// any other screen takes the row of the nearest of them, so the cell font always has a
// size (a tie goes to the larger cells, which read better).
CellSize cellSizeForScreenWidth(int widthPx);

} // namespace quillory
