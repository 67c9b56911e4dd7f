#include "shell/views/GridCellColours.h"

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

constexpr double kLeastContrast = 3.0;

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The dark red the student knows the cursor by where it stands out, else black or white,
// whichever stands out more: one of the two is at least 4.5 to 1 on any colour.
QColor ringAgainst(const QColor& colour) {
    const QColor darkRed(200, 0, 0);
    if (contrastRatio(darkRed, colour) >= kLeastContrast)
        return darkRed;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, colour) >= contrastRatio(white, colour) ? black : white;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ShownCell shownCell(bool blocked, bool selected, bool found, const QColor& back, const QColor& fore,
                    const QColor& blockedFill) {
    if (blocked)
        return {blockedFill, blockedFill, CellMark::None};
    if (selected)
        return {kSelectionFill, kSelectionText, CellMark::Selected};
    if (found)
        return {kFoundFill, kFoundText, CellMark::Found};
    return {back, fore, CellMark::None};
}

FrameRings cursorFrameRings(const QColor& fill, const QColor& neighbour) {
    const QColor inner = ringAgainst(fill);
    if (contrastRatio(inner, neighbour) >= kLeastContrast)
        return {inner, inner};
    // The rings are drawn from {dark red, black, white}, any two of which differ by more
    // than 3 to 1, so the line between them shows as well.
    return {ringAgainst(neighbour), inner};
}

int cursorFrameWidth(int square) {
    return std::max(3, static_cast<int>(std::lround(square / 12.0)));
}

} // namespace quillory
