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

// The embossed document: the title, the lists, the title again and the grid, in lines of
// Braille ASCII ending in CR LF. Titles and list entries are translated; the grid is not.
QByteArray embossDocument(const EmbossInput& input, BrailleTranslator& translator,
                          const EmbossLayout& layout);

} // namespace quillory
