#pragma once

#include "core/Crossword.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// One crossword entry and what the student has typed into it so far.
struct EntryPattern {
    int number = 0;
    Direction direction = Direction::Across;
    QString clue;    // empty for a list without clues
    QString letters; // one character per square, a blank for an empty one
};

// The entry in the given direction that holds the square, if any.
std::optional<EntryPattern> entryPatternThrough(const Crossword& crossword, CellPos pos,
                                                Direction direction);

// "3 down, Big striped cat, 5 letters: T, blank, G, blank, R".
QString patternText(const EntryPattern& entry);

// What the two keys say at a square, in the direction the student is going: the pattern
// of the entry there (the other direction's when there is none in this one), and the
// entry that crosses it.
QString patternAt(const Crossword& crossword, CellPos pos, Direction direction);
QString crossingAt(const Crossword& crossword, CellPos pos, Direction direction);

inline const QString kNotInAWord = QStringLiteral("This square is not part of a word.");
inline const QString kNoCrossing = QStringLiteral("No other word crosses this square.");
inline const QString kNoCrosswordShown =
    QStringLiteral("The pattern of a word is heard in a crossword. There is no crossword on "
                   "screen.");

} // namespace quillory
