#pragma once

#include "play/PlayContext.h"
#include "core/Entry.h"

namespace quillory {

// Checking what the student typed or selected against the placed words.

// Space in the crossword: the play session checks the entry crossing the cursor's square
// first, then the entry through it in the direction of travel (on the blocked square after
// a word, that word). A right entry is counted and praised, a filled wrong one gets the
// bad news, an unfinished one says nothing.
void checkEntryAndCrossing(PlayContext& ctx, int row, int col, Direction direction);
// The one entry of that direction that holds the square, checked the same way; nothing
// when no entry of that direction holds it.
void checkWordThrough(PlayContext& ctx, int row, int col, Direction direction);
// A word found (or found again) in the crossword.
void recordFoundWord(PlayContext& ctx, const QString& word);

// The words a screen reader says for a check, after the word itself ("CAT, found") or
// alone; the progress follows them.
inline const QString kFound = QStringLiteral(", found");
inline const QString kFoundBefore = QStringLiteral(", found before");
inline const QString kNotInTheList = QStringLiteral(" is not a word of the list");
inline const QString kNotRight = QStringLiteral("Not right");

enum class SelectionCheck { NotFound, AlreadyFound, Found };
// Space in a word search: the selected letters against the placed words.
SelectionCheck checkSelectedWord(PlayContext& ctx, const QString& selectionText);

} // namespace quillory
