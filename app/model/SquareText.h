#pragma once

#include "core/Crossword.h"

#include <QString>

namespace quillory {

// A crossword square as text, the one form the spoken echo and the clipboard use: "*"
// blocked, a bare clue number ("12"), a number with the letter typed ("12 A"), the letter
// typed ("A"), or " " for an empty square. Nothing reads it back: what a square holds is
// kept in its own fields.
QString squareText(CellKind kind, int number, QChar letter);

} // namespace quillory
