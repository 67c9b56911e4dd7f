#pragma once

#include "document/PuzzleDocument.h"

namespace quillory {

// A word read from a file, taken under the rules a typed word follows, so that a list
// from a file holds only words the student can find and type in the grid.
struct CheckedWord {
    QString word;    // as the list stores it
    QString refusal; // why it cannot be stored; empty when it can
};

CheckedWord checkFileWord(const QString& line, const WordList& list);

} // namespace quillory
