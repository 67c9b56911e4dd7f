#pragma once

#include "play/PlayContext.h"
#include "puzzle/Crossword.h"

namespace quillory {

// The crossword on screen as the puzzle core sees it, read from the grid's cell texts:
// "*" blocked, a clue number, a typed letter or both. Each number on screen starts the
// entries its number has in the puzzle's lists, as long as their answers; the columns
// before firstGridCol are hidden and count as blocked. The squares hold what the student
// typed, not the answers, which the screen does not show.
Crossword crosswordOnScreen(const Puzzle& puzzle, const GridModel& grid, int firstGridCol);
Crossword crosswordOnScreen(const PlayContext& ctx);
// One cell text as a square (a hidden column's cell is blocked).
PuzzleCell squareOnScreen(const QString& text, bool hidden);
// The entry numbered `number` in `direction` that starts at `start`, with the answer and
// clue of the puzzle's lists; its answer is empty when the list has no such entry.
Entry entryOnScreen(const Puzzle& puzzle, CellPos start, Direction direction, int number);

} // namespace quillory
