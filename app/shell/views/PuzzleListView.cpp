#include "shell/views/PuzzleListView.h"

#include "shell/views/ListRowDelegate.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace quillory {

PuzzleListView::PuzzleListView(const QString& emptyName, QWidget* parent)
    : QListView(parent), emptyName_(emptyName) {
    setAccessibleName(emptyName);
    // Long rows wrap to the list's width rather than run out of sight.
    setItemDelegate(new ListRowDelegate(this));
    setWordWrap(true);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PuzzleListView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    if (!model)
        return;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &PuzzleListView::nameAfterHeading);
    connect(model, &QAbstractItemModel::modelReset, this, &PuzzleListView::nameAfterHeading);
    connect(model, &QAbstractItemModel::dataChanged, this, &PuzzleListView::nameAfterHeading);
    nameAfterHeading();
}

void PuzzleListView::nameAfterHeading() {
    const QString heading =
        model() && model()->rowCount() > 0 ? model()->index(0, 0).data().toString() : QString();
    setAccessibleName(heading.isEmpty() ? emptyName_ : heading);
}

} // namespace quillory

namespace quillory {

// A screen reader told only that the list has the focus names the list; the row the
// student jumped to (a clue chosen from the grid) is what must be heard. The list reports
// itself focused after this handler; the row is reported after that. The heading row is
// left out: it is the list's name already.
void PuzzleListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    QMetaObject::invokeMethod(this, &PuzzleListView::announceCurrentRow, Qt::QueuedConnection);
}

void PuzzleListView::announceCurrentRow() {
    if (!QAccessible::isActive() || !hasFocus() || currentIndex().row() <= 0)
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* row = table ? table->cellAt(currentIndex().row(), 0) : nullptr;
    if (!row)
        return;
    QAccessibleEvent focus(row, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace quillory
