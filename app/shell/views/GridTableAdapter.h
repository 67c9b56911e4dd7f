#pragma once

#include "model/GridModel.h"

#include <QAbstractTableModel>

namespace quillory {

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
