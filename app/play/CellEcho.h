#pragma once

#include "audio/Cue.h"
#include "play/PlayContext.h"

#include <QVector>

namespace quillory {

// The cues that say a grid cell from the recorded letters and numbers: a letter in the
// first voice (the second on a found word's cell), a numbered square as its number alone
// or the number and then the letter typed, a blocked crossword square as the
// blocked-cell phrase. Nothing for a cell with no text.
QVector<Cue> cellCues(const GridModel::Cell& cell);

// Says the cursor's cell.
void sayCell(PlayContext& ctx, const GridModel::Cell& cell);
// The same, as the echo of the grid's own cells and of the letters typed or selected,
// which a screen reader that speaks the grid says itself.
void echoCell(PlayContext& ctx, const GridModel::Cell& cell);

} // namespace quillory
