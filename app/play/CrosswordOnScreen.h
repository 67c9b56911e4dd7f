#pragma once

#include "document/PuzzleDocument.h"
#include "model/GridModel.h"
#include "core/Crossword.h"

namespace quillory {

// The crossword on screen as the puzzle core sees it, read from the grid's cell texts:
// "*" blocked, a clue number, a typed letter or both. Each number on screen starts the
// entries its number has in the puzzle's lists, as long as their answers; the columns
// before firstGridCol are hidden and count as blocked. The squares hold what the student
// typed, not the answers, which the screen does not show.
Crossword crosswordOnScreen(const Puzzle& puzzle, const GridModel& grid, int firstGridCol);
// One cell text as a square (a hidden column's cell is blocked).
PuzzleCell squareOnScreen(const QString& text, bool hidden);

} // namespace quillory
