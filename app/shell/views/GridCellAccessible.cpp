#include "shell/views/GridCellAccessible.h"

#include "shell/views/GridAccessible.h"
#include "shell/views/GridTableAdapter.h"

#include <QTableView>
#include <QWidget>

namespace quillory {

GridCellAccessible::GridCellAccessible(QTableView* view, GridAccessible* table, int row, int column)
    : view_(view), table_(table), row_(row), column_(column) {}

QModelIndex GridCellAccessible::index() const {
    if (!view_ || !view_->model())
        return {};
    return view_->model()->index(row_, column_);
}

bool GridCellAccessible::isValid() const {
    return index().isValid();
}

QWindow* GridCellAccessible::window() const {
    return table_ ? table_->window() : nullptr;
}

QAccessibleInterface* GridCellAccessible::parent() const {
    return table_ ? table_->rowOf(row_) : nullptr;
}

QAccessibleInterface* GridCellAccessible::table() const {
    return table_;
}

QString GridCellAccessible::square() const {
    QString said = index().data(Qt::AccessibleTextRole).toString();
    // A square the student selected with Shift and the arrows says so; the one square under
    // the cursor is selected too, but that is no selection to speak of.
    if (isSelected() && view_->selectionModel()->selectedIndexes().size() > 1)
        said += QStringLiteral(", selected");
    // Arriving on a square that starts an entry says which, in the same utterance.
    const QString entries = index().data(kCellEntriesRole).toString();
    if (!entries.isEmpty())
        said += QStringLiteral(", ") + entries;
    return said;
}

// The square, the entries it starts and its place in one name: a screen reader says a name and a
// description as two utterances.
QString GridCellAccessible::text(QAccessible::Text type) const {
    if (type != QAccessible::Name)
        return {};
    if (rowIndex() < 0 || columnIndex() < 0)
        return square();
    return square() +
           QStringLiteral(", row %1, column %2").arg(rowIndex() + 1).arg(columnIndex() + 1);
}

// A braille display holds some forty cells, and the window's name comes first on the line.
QString GridCellAccessible::brailleText() const {
    if (rowIndex() < 0 || columnIndex() < 0)
        return square();
    return square() + QStringLiteral(", r%1c%2").arg(rowIndex() + 1).arg(columnIndex() + 1);
}

QString GridCellAccessible::text(int startOffset, int endOffset) const {
    const QString braille = brailleText();
    if (endOffset < 0 || endOffset > braille.size())
        endOffset = static_cast<int>(braille.size());
    startOffset = qBound(0, startOffset, endOffset);
    return braille.mid(startOffset, endOffset - startOffset);
}

int GridCellAccessible::characterCount() const {
    return static_cast<int>(brailleText().size());
}

QString GridCellAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return {};
}

QRect GridCellAccessible::rect() const {
    const QModelIndex cell = index();
    if (!cell.isValid())
        return {};
    const QRect local = view_->visualRect(cell);
    return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State GridCellAccessible::state() const {
    QAccessible::State state;
    const QModelIndex cell = index();
    if (!cell.isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.multiSelectable = true;
    state.selected = isSelected();
    state.focused = view_->hasFocus() && view_->currentIndex() == cell;
    const QRect shown = view_->visualRect(cell);
    state.offscreen = !view_->isVisible() || !view_->viewport()->rect().intersects(shown);
    state.invisible = !view_->isVisible();
    return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

bool GridCellAccessible::isSelected() const {
    const QModelIndex cell = index();
    return cell.isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(cell);
}

int GridCellAccessible::rowIndex() const {
    return table_ ? table_->tablePosition(index()).y() : -1;
}

int GridCellAccessible::columnIndex() const {
    return table_ ? table_->tablePosition(index()).x() : -1;
}

} // namespace quillory
