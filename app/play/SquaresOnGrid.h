#pragma once

#include "document/PuzzleDocument.h"
#include "model/GridModel.h"

#include <optional>

namespace quillory {

// The crossword's squares on the window's grid, as the play session has them.

// Writes every square of the crossword into the grid, which is as large.
void showSquares(GridModel& grid, const Crossword& crossword);
// Keeps the grid on the session from now on: each typed or erased letter, each entry
// found and the cursor, as the session signals them, until `context` goes.
void followSession(GridModel& grid, PlaySession& session, QObject* context);
// Starts play on the crossword the document holds, as the trimmed grid shows it (the rows
// above its first letter removed, the columns before `firstGridCol` hidden), and shows its
// squares.
void startCrosswordPlay(PuzzleDocument& doc, GridModel& grid, int firstGridCol);

// The clue number of a numbered square of the grid, if it is one.
std::optional<int> clueNumberAt(const GridModel& grid, int row, int col);
// The top-left square of the selection: where a jump to its clue starts from.
std::optional<int> clueNumberSelected(const GridModel& grid);

} // namespace quillory
