#pragma once

#include "document/ProgramState.h"
#include "document/PuzzleDocument.h"
#include "model/GridModel.h"

#include <QStringList>

namespace quillory {

// What a printout or an embossed copy holds besides the grid, always taken from the puzzle
// document: an opened puzzle has its words and clues there even while the editor's boxes
// are empty.
struct OutputLists {
    bool crossword = false;
    // The crossword's list rows as the student reads them on screen: "3. ACROSS: " and the clue.
    QStringList acrossRows;
    QStringList downRows;
    // A word search: its placed words, or their clues in the word search with clues.
    QStringList entries;
    bool entriesAreClues = false;
};

// The list's category in capitals; empty for a list never saved.
QString outputTitle(const PuzzleDocument& doc);

OutputLists outputLists(const PuzzleDocument& doc, const ProgramState& state);

// The grid on screen as braille cells, one cell per grid cell from the first visible column:
// "=" for a blocked cell, the letter a cell shows, or a blank. Clue numbers are left out:
// they are in the list rows.
QStringList brailleGridRows(const GridModel& grid, int firstGridCol);

} // namespace quillory
