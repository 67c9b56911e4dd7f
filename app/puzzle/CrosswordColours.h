#pragma once

#include "document/PuzzleDocument.h"
#include "model/GridModel.h"
#include "puzzle/CellSize.h"

#include <QColor>

namespace quillory {

// Blocked crossword cells: solid, and as far from the white letter cells as a colour can be.
inline const QColor kCrosswordBlockedColour = QColor(0, 0, 0);

// Blocked squares take the grid's own colours, solid; letters the student types show large
// in the middle of their square and clue numbers sit small in the top-left corner. The
// grid's normal colours are kept in the puzzle, so that a word search built later shows
// them again.
void colourCrossword(GridModel& grid, Puzzle& puzzle, int firstGridCol);

} // namespace quillory
