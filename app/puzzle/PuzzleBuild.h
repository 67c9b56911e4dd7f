#pragma once

#include "core/CrosswordNumbering.h"
#include "core/Layout.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"

#include <QSet>
#include <QSize>

#include <random>

namespace quillory {

// Building a puzzle into the document, and nothing else: the window shows what these write
// (the puzzle views), and the command-line export prints it as it stands.

// What a layout of the list is chosen for: the room, in pixels, the grid will be shown in,
// and the layouts (layoutKey) it should not repeat.
struct LayoutAsk {
    QSize gridArea{kDefaultGridAreaWidth, kDefaultGridAreaHeight};
    QSet<QString> avoid;
};

// Lays the document's list out afresh (the best of kLayoutTries shuffles) into the grid
// text and the cell matrix, with the cell size the screen takes; an empty list leaves an
// empty grid. Clears `reshuffle` once it has shuffled and sets it again after a layout that
// left words out. Returns how many layouts it asked for.
int layOutList(PuzzleDocument& doc, const ShownPuzzle& shown, std::mt19937& random, bool& reshuffle,
               const LayoutAsk& ask);

// Lays the shuffled words out once more, without a new shuffle, and makes the cell matrix
// hold the new grid: the kept try's order gives the kept grid again.
void layOutAgain(Puzzle& puzzle, int listWordCount);

// The list words the grid holds, in list order, with their clues. Blocked cells are
// dropped before the search, so a word also counts where it runs across two runs of
// letters or sits inside a longer word.
void findPlacedWords(PuzzleDocument& doc);

// The crossword laid out once more from the size the last layout ended with, its placed
// words read again and numbered, so that the numbering, the goal and every count describe
// the grid built; play on the crossword before it stops and its lists are emptied.
CrosswordNumbering layOutCrosswordAgain(PuzzleDocument& doc);

// The crossword lists from the numbering; the goal keeps only the numbered words.
void keepCrosswordLists(Puzzle& puzzle, const CrosswordNumbering& numbering);

// The grid cut down to its letters, as the screen trims it: the empty columns on the left
// hidden (`firstGridCol`) and its width in twips. A grid with no letter is left as it is.
void keepCrosswordExtent(PuzzleDocument& doc, ShownPuzzle& shown);
void keepWordSearchExtent(PuzzleDocument& doc, ShownPuzzle& shown);

// The view of that kind built into the document from the last layout: the crossword laid
// out again, numbered, trimmed and listed; or the word search trimmed and filled with
// letters drawn from `filler`.
void buildCrossword(PuzzleDocument& doc, ShownPuzzle& shown);
void buildWordSearch(PuzzleDocument& doc, ShownPuzzle& shown, qint16 kind, std::mt19937& filler);

} // namespace quillory
