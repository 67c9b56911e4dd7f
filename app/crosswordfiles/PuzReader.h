#pragma once

#include "crosswordfiles/StandardCrossword.h"

#include <QIODevice>

namespace quillory {

// Reads an Across Lite crossword (".puz"): the binary header with its checksums, the
// solution and fill grids, the strings in ISO-8859-1 and the extra sections after them.
// The numbering is the usual one, and the clues are taken in the usual order: by number,
// Across before Down for one number. Every checksum read is verified; a rebus, a
// diagramless grid, a file cut short or a damaged one is refused with the reason.
CrosswordFileRead readPuz(QIODevice& device);

} // namespace quillory
