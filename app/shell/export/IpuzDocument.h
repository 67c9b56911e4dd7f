#pragma once

#include "document/PuzzleDocument.h"
#include "model/GridModel.h"

#include <QJsonObject>

namespace quillory {

// The crossword on screen as an ipuz document, the open JSON format other crossword
// programs read: its grid with blocks ("#") and clue numbers, the solution, and the Across
// and Down clues by number. `grid` is the crossword on screen, `answers` its answer key;
// columns before firstGridCol are not part of the puzzle.
QJsonObject ipuzCrossword(const QString& title, const Puzzle& puzzle, const GridModel& grid,
                          const GridModel& answers, int firstGridCol);

} // namespace quillory
