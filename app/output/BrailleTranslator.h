#pragma once

#include <QString>

namespace quillory {

// Turns print text into braille text with one character per braille cell, so that the
// length of the result is the number of cells it takes.
class BrailleTranslator {
public:
    virtual ~BrailleTranslator() = default;
    virtual QString translate(const QString& text) = 0;
    // The same without contractions, letter by letter, for words a reader must match
    // against the letters of a grid.
    virtual QString translateUncontracted(const QString& text) = 0;
};

} // namespace quillory
