#include "puzzle/CellSize.h"

#include <cstdlib>
#include <iterator>

namespace quillory {
namespace {

struct TunedScreen {
    int widthPx;
    CellSize size;
};

constexpr TunedScreen kTunedScreens[] = {
    {640, {300, 8}},   {800, {400, 16}},  {1024, {460, 18}},  {1152, {500, 20}},
    {1280, {700, 28}}, {1600, {800, 28}}, {1920, {1000, 36}},
};

} // namespace

CellSize cellSizeForScreenWidth(int widthPx) {
    const TunedScreen* nearest = std::begin(kTunedScreens);
    for (const TunedScreen& screen : kTunedScreens) {
        if (std::abs(screen.widthPx - widthPx) <= std::abs(nearest->widthPx - widthPx))
            nearest = &screen;
    }
    return nearest->size;
}

} // namespace quillory
