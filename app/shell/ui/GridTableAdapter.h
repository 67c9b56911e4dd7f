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

    // What a screen reader says for a cell text: "blocked", "empty", "3, C", "C".
    static QString spokenText(const QString& text);

private:
    GridModel& grid_;
};

} // namespace quillory
