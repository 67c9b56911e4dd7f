#pragma once

#include "play/PlayContext.h"

namespace quillory {

// Typing into the crossword, in the play session's direction of travel. What each key
// changed comes back from the session's signals: the grid shows it and the letter typed is
// echoed there.

// Writes the letter into the cursor's square and steps on one square.
void typeLetter(PlayContext& ctx, QChar letter);
// Steps back one square and erases its letter.
void eraseBehind(PlayContext& ctx);
// Erases the cursor's square and steps on.
void eraseHere(PlayContext& ctx);

} // namespace quillory
