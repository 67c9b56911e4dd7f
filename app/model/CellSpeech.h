#pragma once

#include "model/GridModel.h"

#include <QString>

namespace quillory {

// What a screen reader says for a grid cell: "blocked" for a blocked square, "empty" for
// one with nothing typed yet, "3, C" or "3, empty" for a numbered square (the number, then
// the letter typed), the letter alone otherwise. A word search's cell says its letter.
QString spokenCellText(const GridModel::Cell& cell);

} // namespace quillory
