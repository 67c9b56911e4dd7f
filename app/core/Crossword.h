#pragma once

#include "core/CrosswordNumbering.h"
#include "core/Entry.h"

#include <QChar>
#include <QVector>

#include <optional>

namespace quillory {

enum class CellKind {
    Blocked,  // no word uses it
    Numbered, // the first square of an entry, with its clue number
    Letter,   // any other square of an entry
};

// A square as the student meets it: its kind, the letter the layout put there, what the
// student typed into it and whether it belongs to an entry already found.
struct PuzzleCell {
    CellKind kind = CellKind::Blocked;
    int number = 0; // the clue number of a numbered square
    QChar answer;
    QChar typed; // null while empty
    bool found = false;

    bool isBlocked() const { return kind == CellKind::Blocked; }
    bool hasTypedLetter() const { return !typed.isNull(); }
};

// The laid-out crossword: its squares and its entries, Across and Down alike.
class Crossword {
public:
    Crossword() = default;
    // Squares given row by row (every row as long), and the entries over them.
    Crossword(QVector<QVector<PuzzleCell>> cells, QVector<Entry> entries)
        : cells_(std::move(cells)), entries_(std::move(entries)) {}
    // From the cell matrix of a layout (one letter or "*" a cell) and its numbering.
    static Crossword fromLayout(const QVector<QVector<QString>>& cells,
                                const CrosswordNumbering& numbering);

    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cells_.isEmpty() ? 0 : static_cast<int>(cells_[0].size()); }
    bool contains(CellPos pos) const {
        return pos.row >= 0 && pos.col >= 0 && pos.row < rows() && pos.col < cols();
    }
    const PuzzleCell& cell(CellPos pos) const { return cells_[pos.row][pos.col]; }
    PuzzleCell& cell(CellPos pos) { return cells_[pos.row][pos.col]; }

    // Across entries in list order, then Down entries.
    const QVector<Entry>& entries() const { return entries_; }
    // The entry of that direction that holds the square, if any.
    std::optional<Entry> entryThrough(CellPos pos, Direction direction) const;
    // The entry of that direction whose first square it is, if any.
    std::optional<Entry> entryStartingAt(CellPos pos, Direction direction) const;
    // The entry's squares as typed, a blank for each empty one (and for a square past the
    // grid's edge, which an entry of a damaged puzzle may reach).
    QString typedLetters(const Entry& entry) const;
    // The different answers: a word placed twice is one word to find.
    int wordCount() const;

private:
    QVector<QVector<PuzzleCell>> cells_;
    QVector<Entry> entries_;
};

} // namespace quillory
