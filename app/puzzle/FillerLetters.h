#pragma once

#include "model/GridModel.h"

#include <random>

namespace quillory {

// Replaces every blocked cell of the grid, hidden columns included, with a capital letter
// drawn at random. Q, X and Z are hard to find among real words and easy to take for a
// clue, so a fill accepts at most two draws of each.
void fillBlockedCells(GridModel& grid, std::mt19937& random);

} // namespace quillory
