#pragma once

#include "puzzle/Entry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The crossword as play sees it: the cell texts row by row, columns before firstCol
// hidden, and for each direction the answer and the clue of each clue number.
struct PatternSource {
    QList<QStringList> cells;
    int firstCol = 0;
    QStringList acrossWords, acrossClues;
    QStringList downWords, downClues;

    const QStringList& words(Direction direction) const {
        return direction == Direction::Down ? downWords : acrossWords;
    }
    const QStringList& clues(Direction direction) const {
        return direction == Direction::Down ? downClues : acrossClues;
    }
};

// One crossword entry and what the student has typed into it so far.
struct EntryPattern {
    int number = 0;
    Direction direction = Direction::Across;
    QString clue;    // empty for a list without clues
    QString letters; // one character per square, a blank for an empty one
};

// The entry in the given direction that holds the square, if any.
std::optional<EntryPattern> entryThrough(const PatternSource& source, int row, int col,
                                         Direction direction);

// "3 down, Big striped cat, 5 letters: T, blank, G, blank, R".
QString patternText(const EntryPattern& entry);

// What the two keys say at a square, in the direction the student is going: the pattern
// of the entry there (the other direction's when there is none in this one), and the
// entry that crosses it.
QString patternAt(const PatternSource& source, int row, int col, Direction direction);
QString crossingAt(const PatternSource& source, int row, int col, Direction direction);

inline const QString kNotInAWord = QStringLiteral("This square is not part of a word.");
inline const QString kNoCrossing = QStringLiteral("No other word crosses this square.");
inline const QString kNoCrosswordShown =
    QStringLiteral("The pattern of a word is heard in a crossword. There is no crossword on "
                   "screen.");

} // namespace quillory
