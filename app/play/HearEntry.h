#pragma once

#include "play/EntryPattern.h"
#include "play/PlayContext.h"

namespace quillory {

// Hot Keys > Hear the Pattern and Hear the Crossing: the entry at the cursor, in the
// direction the student last moved, and the entry crossing it, with the letters typed so
// far. Said by the speech component while self-voicing is on or a screen reader reads the
// grid, else shown in a message box, so the keys are never silent. In a word search they
// say the letters selected so far.
inline const QString kSelectedSoFar = QStringLiteral("Selected: ");
inline const QString kNothingSelected = QStringLiteral(
    "Nothing is selected. Hold Shift and move with the arrow keys to select letters.");
void hearPattern(PlayContext& ctx);
void hearCrossing(PlayContext& ctx);

} // namespace quillory
