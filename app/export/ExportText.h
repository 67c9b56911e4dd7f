#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"

#include <QByteArray>

namespace quillory {

// The word list in the import format: each word, then its clue (an empty line for none).
QByteArray importText(const WordList& list);

// A crossword opened from a standard file, as text to read: its title and byline, then the
// Across and Down clues as the printed page lists them, each with where its entry is, and
// with `answers` its answer after it. UTF-8, since the file's clues may hold any character.
QByteArray crosswordText(const PuzzleDocument& doc, const ShownPuzzle& shown, bool answers);

} // namespace quillory
