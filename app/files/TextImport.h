#pragma once

#include "document/PuzzleDocument.h"

#include <QIODevice>
#include <QStringList>

namespace quillory {

// A text list: a word on one line, its clue on the next, from the first line on. An
// empty clue line, or a file that ends after a word, gives the word no clue ("---").
struct TextImportRead {
    bool readable = true;
    WordList list;
    // Lines whose word the list cannot hold, named with their line number and the
    // reason; each is left out with its clue.
    QStringList refusedLines;
    // The file held more pairs than the list holds; the first ones were kept.
    bool truncated = false;
};

// Words are taken under the editor's rules (trimmed, blanks removed, upper case, the
// letters A to Z, no repeats); clues are kept as read.
TextImportRead readTextImport(QIODevice& device);

// The readable export: "Word: " and "Clue: " lines for every pair, nothing else.
bool writeWordListExport(QIODevice& device, const WordList& list);

} // namespace quillory
