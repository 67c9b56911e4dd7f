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
    int linesPerPage = 25; // lines of a braille page, its page number line included
};

// The transcriber's note indicators of Unified English Braille, in Braille ASCII: the note
// that explains the grid opens and closes with them.
inline const QString kNoteOpening = QStringLiteral("@.<");
inline const QString kNoteClosing = QStringLiteral("@.>");

// The embossed document, in braille pages of lines of Braille ASCII ending in CR LF, each
// page numbered on its last line, a form feed between pages: the title (its byline under it)
// and, as a transcriber's note, a key to the grid; for a crossword the clue lists, each row
// saying where its entry is, then the title again and the grid; for a word search the grid,
// then the words (letter by letter) or the clues to find. The grid has one cell per square,
// with its rows and columns numbered when they fit, on one page when it fits there. Titles,
// bylines, numbers and list entries are translated; squares are not.
QByteArray embossDocument(const EmbossInput& input, BrailleTranslator& translator,
                          const EmbossLayout& layout);

} // namespace quillory
