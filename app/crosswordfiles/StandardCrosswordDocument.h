#pragma once

#include "crosswordfiles/StandardCrossword.h"
#include "document/PuzzleDocument.h"

#include <QString>

namespace quillory {

// Makes the document the crossword read from the standard file at `path`, in the place of
// whatever it held: the file's own grid, numbers and clues, never laid out again, with its
// size, and what the file says about itself. No word list comes with it, nothing is typed
// or found yet, and there is no password: the file has none.
void putInDocument(PuzzleDocument& doc, const StandardCrossword& file, const QString& path);

} // namespace quillory
