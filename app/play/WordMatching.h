#pragma once

#include "play/PlayContext.h"

namespace quillory {

// Checking what the student typed or selected against the placed words.

// Space in the crossword: checks the entry through the cursor in the current direction,
// and first the crossing entry beside it.
void checkDownEntryAndCrossing(PlayContext& ctx, int row, int col);
void checkAcrossEntryAndCrossing(PlayContext& ctx, int row, int col);
// The Across (Down) entry a letter cell belongs to, found by walking left (up) over
// letters to its numbered first cell; gives up at a " " or "*" neighbour or the edge.
void checkAcrossWord(PlayContext& ctx, int row, int col);
void checkDownWord(PlayContext& ctx, int row, int col);
// Compares the letters typed into the entry starting at (row, col) with its answer:
// counts it when equal, plays the bad news when filled but wrong, else says nothing.
void checkEntry(PlayContext& ctx, int row, int col, bool down, const QString& answer);
// A word found (or found again) in the crossword.
void recordFoundWord(PlayContext& ctx, const QString& word);

enum class SelectionCheck { NotFound, AlreadyFound, Found };
// Space in a word search: the selected letters against the placed words.
SelectionCheck checkSelectedWord(PlayContext& ctx, const QString& selectionText);

} // namespace quillory
