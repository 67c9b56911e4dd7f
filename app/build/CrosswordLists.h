#pragma once

#include "build/CrosswordNumbering.h"
#include "document/PuzzleDocument.h"

namespace quillory {

// The list row for an entry, as the student reads it: "3. DOWN: " and the clue.
QString clueRowText(const ClueEntry& entry, bool across);

// Fills the per-number arrays of the puzzle (answers, clues and numbers in list order)
// and the answers of the list rows from a numbering. Every array starts afresh, with an
// empty slot 0: the heading row of the display answers, no entry in the others.
void storeCrosswordLists(Puzzle& puzzle, const CrosswordNumbering& numbering);

} // namespace quillory
