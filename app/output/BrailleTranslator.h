#pragma once

#include <QString>

namespace quillory {

// Turns print text into braille text with one character per braille cell, so that the
// length of the result is the number of cells it takes.
class BrailleTranslator {
public:
    virtual ~BrailleTranslator() = default;
    virtual QString translate(const QString& text) = 0;
};

} // namespace quillory
