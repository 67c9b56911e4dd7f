#pragma once

#include "crosswordfiles/GridDraft.h"
#include "crosswordfiles/StandardCrossword.h"

#include <QJsonObject>

#include <optional>

namespace quillory {

// The grid of an ipuz crossword: its `dimensions`, the `puzzle` squares (numbers, the
// file's own `block` and `empty` values, squares left out, styled squares) and the
// `solution` letters where the file gives them. A refusal, or the grid in `grid` and
// whether a solution came with it.
std::optional<CrosswordFileRead> readIpuzGrid(const QJsonObject& root,
                                              std::optional<GridDraft>& grid, bool& solutionGiven);

} // namespace quillory
