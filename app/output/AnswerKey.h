#pragma once

#include "document/PuzzleDocument.h"
#include "model/GridModel.h"

namespace quillory {

// The title an answer key prints under: the list's title followed by "Answer key".
QString answerKeyTitle(const QString& title);

// Makes `to` a copy of the grid on screen: cells, sizes and colours.
void copyGrid(const GridModel& from, GridModel& to);

// A crossword's answer key: every entry's letters written into its squares, each
// numbered square keeping its number ("3 C"). The entries are found from the number
// squares and the answers of the crossword lists, so the key is the grid on screen.
void fillCrosswordAnswers(GridModel& grid, const Puzzle& puzzle, int firstGridCol);

// A word search's answer key: the letters of the placed words stay and every other square
// is left blank, so the words stand out without relying on colour.
void keepWordSearchAnswers(GridModel& grid, const QStringList& placedWords, int firstGridCol);

} // namespace quillory
