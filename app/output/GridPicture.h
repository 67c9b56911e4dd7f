#pragma once

#include "output/PrintedGrid.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace quillory {

// How the printed grid is drawn.
struct GridInk {
    // The side of every square in twips; 0 draws each square as wide and high as on screen.
    int squareTwips = 0;
    // The clue numbers in the squares, in points; 0 makes them two fifths of the square.
    qreal numberPoints = 0;
    // Blocked squares in solid black; otherwise hatched in grey, which takes a fraction of
    // the ink and still tells them from open squares without relying on shade.
    bool solidBlocks = false;
};

// The size of the grid in twips, at the heights and widths the screen shows its rows and
// columns.
QSize gridSizeTwips(const PrintedGrid& grid);

// Draws the grid (squares, letters, clue numbers and colours) with its top-left corner at the
// painter's origin, one unit being a twip. Drawn from the model, never grabbed from the
// screen, so that it is sharp at any printer's resolution.
void paintGridPicture(QPainter& painter, const PrintedGrid& grid, const GridInk& ink = {});

// Draws the squares of `part` (rows and columns of the grid) at the ink's square size, the
// part's top-left square at the painter's origin.
void paintGridPart(QPainter& painter, const PrintedGrid& grid, const QRect& part,
                   const GridInk& ink);

} // namespace quillory
