#pragma once

#include "core/Crossword.h"

#include <QStringList>
#include <QVector>

#include <optional>

namespace quillory {

// A letter the student typed into a square.
struct TypedSquare {
    CellPos pos;
    QChar letter;

    friend bool operator==(const TypedSquare&, const TypedSquare&) = default;
};

// What a student has done on one crossword, without the crossword itself: enough to give a
// half-solved puzzle back as it was left.
struct SessionSnapshot {
    // The squares as open (".") or blocked ("#"), a text a row: a snapshot is given back
    // only to a crossword of the same shape, so letters never land on another grid.
    QStringList shape;
    QVector<TypedSquare> typed; // in reading order
    QVector<EntryId> found;     // in the order they were found
    CellPos cursor;
    Direction direction = Direction::Across;

    friend bool operator==(const SessionSnapshot&, const SessionSnapshot&) = default;
};

QStringList shapeOf(const Crossword& crossword);

// Whether a letter can stand in a square: one printable character, not a space, as typing
// leaves it (in capitals).
bool isSquareLetter(QChar letter);

// The entry of the crossword with that number and direction, if any.
std::optional<Entry> entryWithId(const Crossword& crossword, EntryId id);

// Why the snapshot cannot be given back to this crossword (another shape, a letter on a
// blocked square or off the grid, an entry it does not have, a cursor off the grid), or
// nothing when every part of it fits.
std::optional<QString> misfitOf(const SessionSnapshot& snapshot, const Crossword& crossword);

} // namespace quillory

Q_DECLARE_METATYPE(quillory::SessionSnapshot)
