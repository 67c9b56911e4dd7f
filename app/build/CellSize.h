#pragma once

#include <optional>

namespace quillory {

struct CellSize {
    int twips;    // row height and column width
    int fontSize; // points
};

// The grid's cell size for the screens it was tuned for; other widths keep the size the
// grid already has.
std::optional<CellSize> cellSizeForScreenWidth(int widthPx);

} // namespace quillory
