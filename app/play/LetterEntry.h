#pragma once

#include "play/PlayContext.h"

namespace quillory {

// Typing into the crossword, in the current direction (`directionDown`).

// Writes the letter into the current cell, says it and steps on one cell.
void typeLetter(PlayContext& ctx, QChar letter);
// Steps back one cell and erases its letter.
void backspaceCell(PlayContext& ctx);
// Erases the current cell's letter and steps on.
void deleteCell(PlayContext& ctx);

} // namespace quillory
