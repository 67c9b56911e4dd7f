#pragma once

#include "core/Crossword.h"
#include "document/PuzzleDocument.h"

#include <QJsonObject>

namespace quillory {

// The crossword as an ipuz document, the open JSON format other crossword programs read:
// its grid with blocks ("#") and clue numbers, the solution, and the Across and Down clues
// by number. The grid is the crossword's open area, as the screen shows it once trimmed.
QJsonObject ipuzCrossword(const QString& title, const Crossword& crossword);

// A crossword opened from a standard file, as an ipuz document: its whole grid as the file
// gave it, with the file's own numbers and clues, its title, author, copyright and notes,
// and its solution only where the file gave one that can be read.
QJsonObject ipuzCrossword(const PuzzleDocument::CrosswordSource& source,
                          const Crossword& crossword);

// Text as ipuz holds it: the format allows a few HTML tags in its texts, so the characters
// that would start a tag or a character reference are written as references.
QString ipuzText(const QString& text);

} // namespace quillory
