#pragma once

#include "document/PuzzleDocument.h"

#include <optional>
#include <random>

namespace quillory {

// The block of the layout that holds its letters; none when every cell is blocked.
struct LetterExtent {
    int top, bottom, left, right;
};
std::optional<LetterExtent> letterExtent(const Puzzle& puzzle);

// The puzzle's grid text cut down to the rows that hold a letter and the columns up to the
// last that does, as the screen trims it, with every blocked cell, hidden columns
// included, replaced by a capital letter drawn at random. Q, X and Z are hard to find
// among real words and easy to take for a clue, so a fill accepts at most two draws of
// each. The same generator state gives the same letters.
WordSearchLetters wordSearchLetters(const Puzzle& puzzle, int screenWidthPx, std::mt19937& random);

} // namespace quillory
