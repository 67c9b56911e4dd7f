#pragma once

#include "document/PuzzleDocument.h"
#include "model/GridModel.h"

namespace quillory {

// Puts the puzzle's grid text into the grid control, one large bold letter a cell, with
// the cell size the screen takes; the cursor ends on the last cell, as filling leaves it.
void showGridText(GridModel& grid, Puzzle& puzzle, int screenWidthPx);

// Gives the blocked cells of the trimmed grid on screen the word search's filler letters.
void showFillerLetters(GridModel& grid, const WordSearchLetters& letters);

} // namespace quillory
