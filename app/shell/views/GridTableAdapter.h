#pragma once

#include "model/GridModel.h"

#include <QAbstractTableModel>

#include <functional>

namespace quillory {

// A letter of a word found, or of a crossword entry checked right.
inline constexpr int kCellFoundRole = Qt::UserRole + 1;
// The entries a square starts, in words ("4 across, 6 letters"); empty for any other.
inline constexpr int kCellEntriesRole = Qt::UserRole + 2;
// What a square shows, for drawing it: its kind (a CellKind as int), its clue number (0
// for none) and its letter (empty for none). A word search's cell is a letter square.
inline constexpr int kCellKindRole = Qt::UserRole + 3;
inline constexpr int kCellNumberRole = Qt::UserRole + 4;
inline constexpr int kCellLetterRole = Qt::UserRole + 5;

// Shows the grid model in a QTableView and tells a screen reader what each cell holds.
class GridTableAdapter : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableAdapter(GridModel& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // What the square at a row and column starts, in words; set by whoever knows the
    // puzzle's entries.
    std::function<QString(int row, int col)> entriesAt;

private:
    GridModel& grid_;
};

} // namespace quillory
