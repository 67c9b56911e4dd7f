#pragma once

#include "output/OutputContent.h"
#include "output/PrintStyle.h"
#include "output/PrintedGrid.h"

class QPrinter;

namespace quillory {

struct PrintInput {
    QString title;
    OutputLists lists;
    PrintedGrid grid;
    // The printer's own font size; standard print's lists use it, rounded to a whole size.
    qreal printerFontSize = 12;
    PrintStyle style;
    // An answer key has no lines for a name and a date: it is the teacher's.
    bool answerKey = false;
};

// Prints the puzzle: page 1 the title (with the byline under it, as under every title), the
// worksheet head (lines for a name and a date, the number of words) and the grid picture
// (landscape when the grid is wider than the portrait page); page 2 in portrait the title
// and the lists, which run on to further pages when they are long. In large print the
// squares keep at least the size the print size names, a grid too big for a page at that
// size going on over further pages, each part with its rows and columns numbered. Positions
// are twips (1440 to the inch) from the top-left corner of the printable area. False when
// the printer would not start or end the document.
bool printPuzzle(QPrinter& printer, const PrintInput& input);

// "12 words", "1 word": what the worksheet head says of the list.
QString wordCountText(int words);

} // namespace quillory
