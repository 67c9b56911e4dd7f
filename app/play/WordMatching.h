#pragma once

#include "core/Entry.h"
#include "play/PlayContext.h"

namespace quillory {

// Checking what the student typed or selected against the placed words.

// Space in the crossword: the play session checks the entry crossing the cursor's square
// first, then the entry through it in the direction of travel (on the blocked square after
// a word, that word). What it finds is heard through hearCrosswordChecks.
void checkEntryAndCrossing(PlayContext& ctx);
// The one entry of that direction that holds the square, checked the same way; nothing
// when no entry of that direction holds it.
void checkWordThrough(PlayContext& ctx, CellPos pos, Direction direction);
// From now on, until `context` goes: a right entry of the session is counted and praised
// (or praised again), a filled entry that is wrong gets the bad news, and the status line
// and the completion follow the count.
void hearCrosswordChecks(PlayContext& ctx, PlaySession& session, QObject* context);

// The words a screen reader says for a check, after the word itself ("CAT, found") or
// alone; the progress follows them.
inline const QString kFound = QStringLiteral(", found");
inline const QString kFoundBefore = QStringLiteral(", found before");
inline const QString kNotInTheList = QStringLiteral(" is not a word of the list");
inline const QString kNotRight = QStringLiteral("Not right");
// A crossword file without its solution, or with a scrambled one: nothing to judge by.
inline const QString kCheckingNotAvailable =
    QStringLiteral("Checking is not available: this crossword's file gives no answers");

enum class SelectionCheck { NotFound, AlreadyFound, Found };
// Space in a word search: the selected letters against the placed words.
SelectionCheck checkSelectedWord(PlayContext& ctx, const QString& selectionText);

} // namespace quillory
