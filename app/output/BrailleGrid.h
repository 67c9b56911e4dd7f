#pragma once

#include "output/BrailleTranslator.h"

#include <QStringList>

namespace quillory {

// The grid as embossed, one cell per square, with numbers to count by: each row after its
// number, the numbers right-aligned so that every row's first square is in the same cell,
// and above the rows a line with the last figure of each column's number over its column.
// A grid too wide for one line with its numbers is embossed in parts of whole columns, one
// under the other: each part headed by the columns it holds ("columns 28 to 35"), then its
// column guide and its numbered rows, a blank line between parts.
struct NumberedGridPart {
    QString heading; // the columns it holds; none when the grid is in one part
    QString guide;   // the figures over the columns
    QStringList rows;
};

struct NumberedGrid {
    QStringList lines;
    int parts = 0; // 0 when not one column fits on a line after the row numbers
    QList<NumberedGridPart> partList;
};

NumberedGrid numberedGrid(const QStringList& rows, int width, BrailleTranslator& translator);

} // namespace quillory
