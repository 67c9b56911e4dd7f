#pragma once

namespace quillory {

// Crossword squares are this size in the document, which printing reads; on screen the
// window sizes every square to the room it has.
inline constexpr int kCrosswordCellTwips = 400;

struct CellSize {
    int twips;    // row height and column width
    int fontSize; // points
};

// The grid's cell size for a screen width. The sizes were tuned for a few common screens;
// any other screen takes the row of the nearest of them, so the cell font always has a
// size (a tie goes to the larger cells, which read better).
CellSize cellSizeForScreenWidth(int widthPx);

} // namespace quillory
