#include "shell/views/GridAccessibleRow.h"

#include "shell/views/GridAccessible.h"

#include <QTableView>

namespace quillory {

GridAccessibleRow::GridAccessibleRow(GridAccessible* grid, int modelRow)
    : grid_(grid), modelRow_(modelRow) {}

int GridAccessibleRow::tableRow() const {
    return grid_->tableRowOf(modelRow_);
}

bool GridAccessibleRow::isValid() const {
    return grid_->isValid() && tableRow() >= 0;
}

QWindow* GridAccessibleRow::window() const {
    return grid_->window();
}

QAccessibleInterface* GridAccessibleRow::parent() const {
    return grid_;
}

QAccessibleInterface* GridAccessibleRow::child(int index) const {
    return grid_->cellAt(tableRow(), index);
}

int GridAccessibleRow::childCount() const {
    return tableRow() < 0 ? 0 : grid_->columnCount();
}

int GridAccessibleRow::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->parent() != this)
        return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->columnIndex() : -1;
}

QAccessibleInterface* GridAccessibleRow::childAt(int x, int y) const {
    for (int column = 0; column < childCount(); ++column) {
        QAccessibleInterface* cell = child(column);
        if (cell && cell->rect().contains(x, y))
            return cell;
    }
    return nullptr;
}

QString GridAccessibleRow::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || tableRow() < 0)
        return {};
    return QStringLiteral("row %1").arg(tableRow() + 1);
}

QRect GridAccessibleRow::rect() const {
    const int columns = childCount();
    if (columns == 0)
        return {};
    return child(0)->rect().united(child(columns - 1)->rect());
}

QAccessible::State GridAccessibleRow::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QTableView* view = grid_->view();
    state.invisible = !view->isVisible();
    state.offscreen =
        state.invisible || !rect().intersects(QRect(view->viewport()->mapToGlobal(QPoint(0, 0)),
                                                    view->viewport()->size()));
    return state;
}

} // namespace quillory
