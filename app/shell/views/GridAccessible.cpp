#include "shell/views/GridAccessible.h"

#include "shell/views/GridAccessibleRow.h"
#include "shell/views/GridCellAccessible.h"
#include "shell/views/GridView.h"

#include <QHeaderView>
#include <QTableView>

namespace quillory {
namespace {

QAccessibleInterface* gridFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<GridView*>(object))
        return new GridAccessible(grid);
    return nullptr;
}

} // namespace

GridAccessible::GridAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Client) {}

GridAccessible::~GridAccessible() {
    dropCells();
}

void GridAccessible::installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QTableView* GridAccessible::view() const {
    return static_cast<QTableView*>(widget());
}

// The client area of the grid, though it answers as a table: a screen reader announces a
// table ("table with 13 rows 9 columns"), and a named pane that holds panes ("Puzzle grid
// panel"), every time the focus comes back into it from a list, where the student wants
// only the square; it passes over a client area unsaid. Each square says its own row and
// column.
QAccessible::Role GridAccessible::role() const {
    return QAccessible::Client;
}

QList<int> GridAccessible::shownRows() const {
    QList<int> rows;
    if (!view()->model())
        return rows;
    for (int r = 0; r < view()->model()->rowCount(); ++r) {
        if (!view()->isRowHidden(r))
            rows.append(r);
    }
    return rows;
}

QList<int> GridAccessible::shownColumns() const {
    QList<int> columns;
    if (!view()->model())
        return columns;
    for (int c = 0; c < view()->model()->columnCount(); ++c) {
        if (!view()->isColumnHidden(c))
            columns.append(c);
    }
    return columns;
}

int GridAccessible::rowCount() const {
    return static_cast<int>(shownRows().size());
}

int GridAccessible::columnCount() const {
    return static_cast<int>(shownColumns().size());
}

int GridAccessible::childCount() const {
    return rowCount();
}

int GridAccessible::tableRowOf(int modelRow) const {
    if (!view()->model() || modelRow < 0 || modelRow >= view()->model()->rowCount() ||
        view()->isRowHidden(modelRow))
        return -1;
    return static_cast<int>(shownRows().indexOf(modelRow));
}

QAccessibleInterface* GridAccessible::rowOf(int modelRow) const {
    if (tableRowOf(modelRow) < 0)
        return nullptr;
    GridAccessibleRow*& row = rows_[modelRow];
    if (!row) {
        row = new GridAccessibleRow(const_cast<GridAccessible*>(this), modelRow);
        QAccessible::registerAccessibleInterface(row);
    }
    return row;
}

QPoint GridAccessible::tablePosition(const QModelIndex& index) const {
    if (!index.isValid())
        return {-1, -1};
    const qsizetype row = shownRows().indexOf(index.row());
    const qsizetype column = shownColumns().indexOf(index.column());
    if (row < 0 || column < 0)
        return {-1, -1};
    return {static_cast<int>(column), static_cast<int>(row)};
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    const QList<int> rows = shownRows();
    const QList<int> columns = shownColumns();
    if (row < 0 || column < 0 || row >= rows.size() || column >= columns.size())
        return nullptr;
    const QPoint key(columns[column], rows[row]);
    GridCellAccessible*& cell = cells_[key];
    if (!cell) {
        cell = new GridCellAccessible(view(), const_cast<GridAccessible*>(this), key.y(), key.x());
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

QAccessibleInterface* GridAccessible::cellOf(const QModelIndex& index) const {
    const QPoint position = tablePosition(index);
    return position.x() < 0 ? nullptr : cellAt(position.y(), position.x());
}

QAccessibleInterface* GridAccessible::child(int index) const {
    const QList<int> rows = shownRows();
    if (index < 0 || index >= rows.size())
        return nullptr;
    return rowOf(rows[index]);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const GridAccessibleRow*>(child);
    if (!row || rows_.value(row->modelRow()) != row)
        return -1;
    return row->tableRow();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    QAccessibleInterface* cell = cellOf(view()->indexAt(local));
    return cell ? cell->parent() : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
    return view()->hasFocus() ? cellOf(view()->currentIndex()) : nullptr;
}

int GridAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (!view()->selectionModel())
        return cells;
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
        if (QAccessibleInterface* cell = cellOf(index))
            cells.append(cell);
    }
    return cells;
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A cell reads its text afresh each time, so a changed letter needs nothing; a grid of
// another shape gets new cells.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        dropCells();
}

void GridAccessible::dropCells() {
    for (GridCellAccessible* cell : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    cells_.clear();
    for (GridAccessibleRow* row : std::as_const(rows_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(row));
    rows_.clear();
}

} // namespace quillory
