#pragma once

#include "document/PuzzleDocument.h"

#include <QIODevice>
#include <QStringList>

namespace quillory {

// A text list: a word on one line, its clue on the next, from the first line on. An
// empty clue line, or a file that ends after a word, gives the word no clue ("---").
// The program's own export ("Word: " and "Clue: " lines) reads back as the list it came
// from. Empty lines at the end of the file hold nothing and are passed over.
struct TextImportRead {
    bool readable = true;
    WordList list;
    // Every line that was not used, with its line number and the reason; a pair is kept
    // or left out whole, so the line of its partner is named with it.
    QStringList refusedLines;
    // Words kept without a clue in a list whose other words have one, each with its line.
    QStringList wordsWithoutClue;
    // The first line from which words may have been read as clues (an empty word line
    // followed by text); 0 when the pairs look whole.
    int pairingSlipLine = 0;
    // The file held more pairs than the list holds; the first ones were kept.
    bool truncated = false;
    // The file held no text at all.
    bool empty = false;
};

// Words are taken under the editor's rules (trimmed, blanks removed, upper case, the
// letters A to Z, no repeats); clues are kept as read.
TextImportRead readTextImport(QIODevice& device);

// The readable export: "Word: " and "Clue: " lines for every pair, nothing else.
bool writeWordListExport(QIODevice& device, const WordList& list);

} // namespace quillory
