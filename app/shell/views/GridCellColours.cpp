#include "shell/views/GridCellColours.h"

#include <QList>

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

QColor blackOrWhiteOn(const QColor& colour) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, colour) >= contrastRatio(white, colour) ? black : white;
}

// The dark red the student knows the cursor by where it stands out, else black or white,
// whichever stands out more: one of the two is at least 4.5 to 1 on any colour.
QColor ringAgainst(const QColor& colour) {
    const QColor darkRed(200, 0, 0);
    if (contrastRatio(darkRed, colour) >= kLeastContrast)
        return darkRed;
    return blackOrWhiteOn(colour);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

GridColours gridColoursFrom(const QPalette& palette) {
    GridColours c;
    c.open = palette.color(QPalette::Active, QPalette::Base);
    c.letter = palette.color(QPalette::Active, QPalette::Text);
    if (contrastRatio(c.letter, c.open) < 4.5)
        c.letter = blackOrWhiteOn(c.open);
    c.blocked = c.letter;
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    // The palette's own highlight first, so that a high-contrast desktop reaches the grid.
    const QList<QColor> selections = {highlight, kSelectionFill, QColor(255, 255, 0),
                                      QColor(0, 0, 0), QColor(255, 255, 255)};
    const QList<QColor> founds = {kFoundFill, QColor(0, 64, 0), QColor(255, 255, 0),
                                  QColor(0, 255, 255), QColor(255, 0, 255)};
    c.selection = blackOrWhiteOn(c.open);
    c.found = c.selection;
    for (const QColor& selection : selections) {
        if (contrastRatio(selection, c.open) < kLeastContrast)
            continue;
        const auto found = std::find_if(founds.begin(), founds.end(), [&](const QColor& f) {
            return contrastRatio(f, c.open) >= kLeastContrast &&
                   contrastRatio(f, selection) >= kLeastContrast;
        });
        if (found != founds.end()) {
            c.selection = selection;
            c.found = *found;
            break;
        }
    }
    c.selectionText = blackOrWhiteOn(c.selection);
    c.foundText = blackOrWhiteOn(c.found);
    return c;
}

ShownCell shownCell(bool blocked, bool selected, bool found, const GridColours& colours) {
    if (blocked)
        return {colours.blocked, colours.blocked, CellMark::None};
    if (selected)
        return {colours.selection, colours.selectionText, CellMark::Selected};
    if (found)
        return {colours.found, colours.foundText, CellMark::Found};
    return {colours.open, colours.letter, CellMark::None};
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
