#pragma once

#include "output/BrailleTranslator.h"
#include "output/OutputContent.h"

#include <QByteArray>

namespace quillory {

struct EmbossInput {
    QString title;
    OutputLists lists;
    QStringList gridRows; // one character per cell
};

struct EmbossLayout {
    int width = 40;        // cells per line: 30 or 40
    int linesPerPage = 25; // for keeping the grid on one page
};

// The embossed document, in lines of Braille ASCII ending in CR LF: the title and a key to
// the grid; for a crossword the clue lists, each row saying where its entry is, then the
// title again and the grid; for a word search the grid, then the words (letter by letter)
// or the clues to find. The grid has one cell per square, with its rows and columns
// numbered when they fit. Titles, numbers and list entries are translated; squares are not.
QByteArray embossDocument(const EmbossInput& input, BrailleTranslator& translator,
                          const EmbossLayout& layout);

} // namespace quillory
