#pragma once

#include "crosswordfiles/StandardCrossword.h"

#include <QIODevice>

namespace quillory {

// Reads an ipuz crossword (kind http://ipuz.org/crossword, versions 1 and 2, also inside
// the old "ipuz(...)" wrapper): the file's grid and numbers, its own block and empty
// values, its solution where it gives one, its Across and Down clues, title, author,
// copyright and notes. Every clue's entry must be in the grid. Puzzles of other kinds,
// diagramless and barred grids, rebus squares and text that is not UTF-8 are refused with
// the reason.
CrosswordFileRead readIpuz(QIODevice& device);

} // namespace quillory
