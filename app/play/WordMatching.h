#pragma once

#include "play/PlayContext.h"
#include "puzzle/Entry.h"

namespace quillory {

// Checking what the student typed or selected against the placed words.

// Space in the crossword: checks the entry through the cursor in the direction of travel,
// and first the crossing entry beside it.
void checkEntryAndCrossing(PlayContext& ctx, int row, int col, Direction direction);
// The entry of that direction a letter cell belongs to, found by walking back (left or up)
// over letters to its numbered first cell; gives up at a " " or "*" neighbour or the
// visible edge. Its letters are compared with the answer: counted when equal, the bad
// news when filled but wrong, else nothing is said.
void checkWordThrough(PlayContext& ctx, int row, int col, Direction direction);
// A word found (or found again) in the crossword.
void recordFoundWord(PlayContext& ctx, const QString& word);

enum class SelectionCheck { NotFound, AlreadyFound, Found };
// Space in a word search: the selected letters against the placed words.
SelectionCheck checkSelectedWord(PlayContext& ctx, const QString& selectionText);

} // namespace quillory
