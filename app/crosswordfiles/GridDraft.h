#pragma once

#include "core/Entry.h"

#include <QString>
#include <QVector>

namespace quillory {

// A square as a crossword file gives it, before it is checked and made playable.
struct DraftSquare {
    bool open = false;
    int number = 0;   // the file's clue number, 0 for none
    QString solution; // the file's answer for the square, empty where it gives none
};

// A square that starts an entry under the usual numbering, with the ways it runs.
struct EntryStart {
    CellPos pos;
    bool across = false;
    bool down = false;
};

// The grid of a crossword file: open and blocked squares, numbers and solution letters.
class GridDraft {
public:
    GridDraft(int rows, int cols)
        : rows_(rows), cols_(cols), squares_(rows, QVector<DraftSquare>(cols)) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(CellPos pos) const {
        return pos.row >= 0 && pos.col >= 0 && pos.row < rows_ && pos.col < cols_;
    }
    DraftSquare& at(CellPos pos) { return squares_[pos.row][pos.col]; }
    const DraftSquare& at(CellPos pos) const { return squares_[pos.row][pos.col]; }
    bool isOpen(CellPos pos) const { return contains(pos) && at(pos).open; }

    // An entry starts on an open square whose square before it is blocked or the edge and
    // whose square after it is open: a lone open square is no entry.
    bool startsEntry(CellPos pos, Direction direction) const;
    // The squares of the entry from its first square to the next blocked square or edge.
    QVector<CellPos> entryFrom(CellPos start, Direction direction) const;
    // Numbers the squares that start an entry in reading order, from 1, as printed
    // crosswords do, and returns them in that order.
    QVector<EntryStart> numberByUsualRule();

private:
    int rows_;
    int cols_;
    QVector<QVector<DraftSquare>> squares_;
};

// "row 3, column 12": a square as a reason names it, counted from 1.
QString squareName(CellPos pos);

} // namespace quillory
