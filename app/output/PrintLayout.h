#pragma once

#include "model/GridModel.h"
#include "output/OutputContent.h"

class QPrinter;

namespace quillory {

struct PrintInput {
    QString title;
    OutputLists lists;
    const GridModel* grid = nullptr;
    int firstGridCol = 0;
    // The printer's own font size; the lists print in it, rounded to a whole size.
    qreal printerFontSize = 12;
};

// Prints the puzzle: page 1 the title and the grid picture (landscape when the grid is
// wider than the portrait page), page 2 in portrait the title and the lists, which run on
// to further pages when they are long. Positions are twips (1440 to the inch) from the
// top-left corner of the printable area. False when the printer would not start or end
// the document.
bool printPuzzle(QPrinter& printer, const PrintInput& input);

} // namespace quillory
