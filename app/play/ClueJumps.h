#pragma once

#include "core/Direction.h"
#include "play/PlayContext.h"

namespace quillory {

// From a crossword cell to its clue in the lists under the grid, and the answer reveal.

// The list of the clues of that direction.
ListControl& clueList(MainFormModel& form, Direction direction);
// The row of the list whose item data is the clue number, or -1.
int clueRow(const ListControl& list, int number);
// Enter on a numbered square (the selection's first): selects the clue of that number, the
// direction of travel's list first, and gives that list the focus. True when it jumped.
bool jumpToClue(PlayContext& ctx);

// Double-clicks on the same number go Across, Down, Across, ... when it has both
// entries, and always to its one entry otherwise; another number starts with Across.
// The state is the document's, so a new puzzle starts again with Across.
bool jumpFromDoubleClick(PlayContext& ctx);

// Alt+A on an empty numbered square of an unlocked list: shows the clue and the answer of that
// number in the current direction. A number with no entry there shows nothing.
void revealAnswer(PlayContext& ctx, bool listUnlocked);

} // namespace quillory
