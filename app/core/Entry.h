#pragma once

#include "core/Direction.h"

#include <QMetaType>
#include <QString>
#include <QVector>

namespace quillory {

// A square of the crossword, by row and column of the laid-out grid.
struct CellPos {
    int row = 0;
    int col = 0;

    friend bool operator==(const CellPos&, const CellPos&) = default;
    CellPos after(Direction direction, int count = 1) const {
        const Step step = stepOf(direction);
        return {row + step.rows * count, col + step.cols * count};
    }
};

// One numbered entry of the crossword: where it runs and what it asks for.
struct Entry {
    int number = 0;
    Direction direction = Direction::Across;
    QVector<CellPos> cells; // first cell first
    QString answer;
    QString clue;

    bool holds(CellPos cell) const { return cells.contains(cell); }
};

// An entry by its clue number and direction: what tells apart the two places of a word
// placed twice, where its answer cannot.
struct EntryId {
    int number = 0;
    Direction direction = Direction::Across;

    friend bool operator==(const EntryId&, const EntryId&) = default;
};

inline EntryId idOf(const Entry& entry) {
    return {entry.number, entry.direction};
}

// What the letters typed into an entry make of it.
enum class EntryCheck {
    Incomplete, // squares left empty: nothing to say yet
    Right,
    Wrong, // every square filled, but not with the answer
    // The puzzle gives no answer to judge by (a crossword file without its solution): the
    // student is told so, never that the letters are right or wrong.
    NotAvailable,
};

// `typed` holds the entry's squares in order, a blank for an empty one. The squares the
// student filled are compared with the answer; an empty answer is NotAvailable.
EntryCheck checkTypedLetters(const QString& typed, const QString& answer);

} // namespace quillory

Q_DECLARE_METATYPE(quillory::CellPos)
Q_DECLARE_METATYPE(quillory::Entry)
