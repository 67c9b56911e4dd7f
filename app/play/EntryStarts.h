#pragma once

#include "core/Crossword.h"

#include <QString>

namespace quillory {

// What a crossword square says of the entries it starts, as the student arrives on it:
// "4 across, 6 letters", both entries when it starts two ("1 across, 5 letters, 1 down,
// 3 letters"), and nothing on a square that starts none.
QString entriesStartingText(const Crossword& crossword, CellPos pos);

} // namespace quillory
