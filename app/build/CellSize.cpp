#include "build/CellSize.h"

namespace quillory {

std::optional<CellSize> cellSizeForScreenWidth(int widthPx) {
    switch (widthPx) {
    case 640:
        return CellSize{300, 8};
    case 800:
        return CellSize{400, 16};
    case 1024:
        return CellSize{460, 18};
    case 1152:
        return CellSize{500, 20};
    case 1280:
        return CellSize{700, 28};
    case 1600:
        return CellSize{800, 28};
    case 1920:
        return CellSize{1000, 36};
    default:
        return std::nullopt;
    }
}

} // namespace quillory
