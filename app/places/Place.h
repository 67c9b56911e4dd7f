#pragma once

#include "core/Crossword.h"
#include "core/CrosswordNumbering.h"
#include "core/SessionSnapshot.h"
#include "places/PlaceIdentity.h"

#include <QStringList>

#include <optional>

namespace quillory {

// The grid a word list was laid out into, as it stood: its rows of letters and "*" for
// blocked squares, and its numbering. Kept whole, because laying the list out again, even
// from the same seed, may give another grid once the layout library changes.
struct KeptGrid {
    QStringList rows;
    CrosswordNumbering numbering;
};

// A student's place in one puzzle: which puzzle, the grid when it was laid out from one of
// our lists (a standard crossword file gives its own grid again, so it keeps none), and
// what the student had done.
struct Place {
    PlaceIdentity puzzle;
    std::optional<KeptGrid> grid;
    SessionSnapshot play;

    // Whether there is anything to go on with: a letter typed or a word found.
    bool holdsProgress() const { return !play.typed.isEmpty() || !play.found.isEmpty(); }
};

// The rows and numbering of a laid-out crossword, to keep.
KeptGrid keptGridOf(const Crossword& crossword);
// The cell matrix (one letter or "*" a cell, [row][column]) of a kept grid.
QVector<QVector<QString>> cellMatrixOf(const KeptGrid& grid);
// The crossword a kept grid was taken from, its clues with it.
Crossword crosswordOf(const KeptGrid& grid);

} // namespace quillory
