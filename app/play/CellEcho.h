#pragma once

#include "audio/Cue.h"
#include "play/PlayContext.h"

#include <QVector>

namespace quillory {

// The cues that say a cell text from the recorded letters and numbers: a letter in the
// first voice (the second on a found word's cell), a bare number as the number alone,
// "12 A" as the number and then the letter, "*" in the crossword as the blocked-cell
// phrase. Nothing for an empty text.
QVector<Cue> cellCues(const QString& text, bool crossword, bool foundCell);

// Says a cell text at the cursor's cell (its colour tells whether the word is found).
void sayCell(PlayContext& ctx, const QString& text);
// The same, as the echo of the grid's own cells and of the letters typed or selected,
// which a screen reader that speaks the grid says itself.
void echoCell(PlayContext& ctx, const QString& text);

} // namespace quillory
