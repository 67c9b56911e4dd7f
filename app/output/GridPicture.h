#pragma once

#include "model/GridModel.h"

#include <QSize>

class QPainter;

namespace quillory {

// The size of the visible grid in twips: the rows and the columns from the first visible
// one, at the heights and widths the screen shows them.
QSize gridSizeTwips(const GridModel& grid, int firstGridCol);

// Draws the grid as the screen shows it (cells, letters, clue numbers and colours) with its
// top-left corner at the painter's origin, one unit being a twip. Drawn from the model,
// never grabbed from the screen, so that it is sharp at any printer's resolution.
void paintGridPicture(QPainter& painter, const GridModel& grid, int firstGridCol);

} // namespace quillory
