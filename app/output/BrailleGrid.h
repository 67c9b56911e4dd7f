#pragma once

#include "output/BrailleTranslator.h"

#include <QStringList>

namespace quillory {

// The grid as embossed, one cell per square, with numbers to count by: each row after its
// number, the numbers right-aligned so that every row's first square is in the same cell,
// and above the rows a line with the last figure of each column's number over its column.
// Empty when the numbers and the grid do not fit on a line of `width` cells together.
QStringList numberedGridLines(const QStringList& rows, int width, BrailleTranslator& translator);

} // namespace quillory
