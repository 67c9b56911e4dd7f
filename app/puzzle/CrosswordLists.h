#pragma once

#include "core/CrosswordNumbering.h"
#include "core/Direction.h"
#include "document/PuzzleDocument.h"

namespace quillory {

// The per-number arrays of one direction: its answers and clues indexed by clue number,
// and its numbers in list order.
const QStringList& entryAnswers(const Puzzle& puzzle, Direction direction);
const QStringList& entryClues(const Puzzle& puzzle, Direction direction);
const QVector<qint16>& entryNumbers(const Puzzle& puzzle, Direction direction);

// The list row for an entry, as the student reads it: "3. DOWN: " and the clue.
QString clueRowText(const ClueEntry& entry, Direction direction);

// Fills the per-number arrays of the puzzle (answers, clues and numbers in list order)
// and the answers of the list rows from a numbering. Every array starts afresh, with an
// empty slot 0: the heading row of the display answers, no entry in the others.
void storeCrosswordLists(Puzzle& puzzle, const CrosswordNumbering& numbering);

// The crossword's goal is the words it has rows for: a list word found only inside a
// longer one (CAT at the start of CATERPILLAR) has no row, so it can be neither solved nor
// counted. The placed words, their clues and their count keep only the numbered words.
void keepNumberedWords(Puzzle& puzzle, const CrosswordNumbering& numbering);

} // namespace quillory
