#pragma once

#include <QString>

#include <optional>

namespace quillory {

// The forms a crossword cell's text takes: "*" blocked, " " empty, a bare clue number
// ("12"), a number with a typed letter ("12 A"), or a typed letter ("A").

bool isBlockedCell(const QString& text);
// One or more decimal digits and nothing else.
bool isBareNumber(const QString& text);
// The number part of a cell: the text itself when shorter than 3 characters, else the
// text without its last two characters ("12 A" gives "12").
QString cellNumber(const QString& text);
// A letter the student typed: a letter cell, or a number with a letter.
bool holdsTypedLetter(const QString& text);
// The clue number a selection text starts with: its first two characters, a trailing
// space allowed ("3 A" gives 3). None for letters, " " and "*".
std::optional<int> leadingClueNumber(const QString& text);

// The cell after typing `letter` into it: "7" -> "7 B", " " -> "B", "7 B" -> "7 C".
QString withTypedLetter(const QString& text, QChar letter);
// The cell with its letter erased: "7 B" -> "7", "B" -> " ".
QString withoutLetter(const QString& text);

} // namespace quillory
