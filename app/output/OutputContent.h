#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "output/PrintedGrid.h"

#include <QStringList>

namespace quillory {

// Where an entry is on the grid as it is printed and embossed: its first square, counted
// from 1 at the top row and at the first visible column, and its number of letters. A row
// of 0 when its numbered square is not on the grid.
struct EntryPlace {
    int row = 0;
    int col = 0;
    int length = 0;
};

// Where an entry is, in words, as its clue row ends on paper: "(4 letters,", "row 2,",
// "column 5)", pieces an embosser keeps each on one line. None when the entry is not on
// the grid.
QStringList entryPlaceWords(const EntryPlace& place);

// A clue row with where its entry is after it.
QString placedClueRow(const QString& row, const EntryPlace& place);

// What a printout or an embossed copy holds besides the grid, always taken from the puzzle
// document: an opened puzzle has its words and clues there even while the editor's boxes
// are empty.
struct OutputLists {
    bool crossword = false;
    // The crossword's list rows as the student reads them on screen: "3. ACROSS: " and the clue.
    QStringList acrossRows;
    QStringList downRows;
    // The place of each row's entry, row for row.
    QVector<EntryPlace> acrossPlaces;
    QVector<EntryPlace> downPlaces;
    // A word search: its placed words, or their clues in the word search with clues.
    QStringList entries;
    bool entriesAreClues = false;
    // The lines under each title: a crossword file's author and copyright (outputByline).
    QStringList byline;
};

// The list's category in capitals; empty for a list never saved. A crossword opened from
// a standard file is headed by the title the file gives, else by its file's name.
QString outputTitle(const PuzzleDocument& doc);

// The lines under the title: the author and the copyright a standard crossword file gives,
// each as one line; none for our own lists.
QStringList outputByline(const PuzzleDocument& doc);

// A crossword's rows are its entries, in list order, each placed on the crossword's open
// area (openArea), which is the grid as printed and embossed.
OutputLists outputLists(const PuzzleDocument& doc, const ShownPuzzle& shown);

// The braille cells of a blocked and of an open square: a full cell, and dots 3-6, so that
// every square can be felt and a row's ends found.
inline constexpr QChar kBlockedSquareCell = u'=';
inline constexpr QChar kOpenSquareCell = u'-';

// The grid as braille cells, one cell per square: a blocked square, the letter a square
// shows, or an open square. Clue numbers are left out: the list rows say where each entry
// starts.
QStringList brailleGridRows(const PrintedGrid& grid);

} // namespace quillory
