#pragma once

#include "model/GridModel.h"

#include <QAbstractTableModel>

namespace quillory {

// A letter of a word found, or of a crossword entry checked right.
inline constexpr int kCellFoundRole = Qt::UserRole + 1;

// Shows the grid model in a QTableView and tells a screen reader what each cell holds.
class GridTableAdapter : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableAdapter(GridModel& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    GridModel& grid_;
};

} // namespace quillory
