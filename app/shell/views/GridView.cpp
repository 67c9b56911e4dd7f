#include "shell/views/GridView.h"

#include "shell/views/GridAccessible.h"
#include "shell/views/GridCellDelegate.h"
#include "shell/views/GridTableAdapter.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHeaderView>

#include <algorithm>

namespace quillory {
namespace {

constexpr int kTwipsPerPixel = 15;

} // namespace

GridView::GridView(GridModel& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), adapter_(new GridTableAdapter(grid, this)),
      delegate_(new GridCellDelegate(this)) {
    GridAccessible::installFactory();
    setModel(adapter_);
    setItemDelegate(delegate_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The hidden headers would otherwise keep every cell as large as their own font.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    connect(&grid, &GridModel::reset, this, [this] {
        if (GridAccessible* table = accessibleTable())
            table->dropCells();
        applySizes();
        applyCursor();
    });
    connect(&grid, &GridModel::layoutChanged, this, &GridView::applySizes);
    connect(&grid, &GridModel::selectionChanged, this, &GridView::applyCursor);
    applySizes();
    // The table has the model's current cell from the start: a table without one can
    // crash a screen reader, and would pick a cell of its own when it gets the focus.
    applyCursor();
}

void GridView::setEntriesAt(std::function<QString(int row, int col)> entries) {
    adapter_->entriesAt = std::move(entries);
}

void GridView::setEnlargement(double factor) {
    enlargement_ = factor;
    applySizes();
}

void GridView::setSquareSize(int px) {
    if (px == square_)
        return;
    square_ = std::max(px, 0);
    applySizes();
}

int GridView::pixels(int twips) const {
    if (square_ > 0)
        return square_;
    return static_cast<int>(twips * enlargement_ / kTwipsPerPixel);
}

// Twips of the model that one pixel on screen stands for.
double GridView::twipsPerPixel() const {
    if (square_ > 0 && grid_.rows() > 0)
        return double(grid_.rowHeight(0)) / square_;
    return kTwipsPerPixel / enlargement_;
}

void GridView::applySizes() {
    for (int r = 0; r < grid_.rows(); ++r)
        setRowHeight(r, pixels(grid_.rowHeight(r)));
    for (int c = 0; c < grid_.cols(); ++c) {
        const int width = grid_.colWidth(c);
        setColumnHidden(c, width == 0);
        if (width > 0)
            setColumnWidth(c, pixels(width));
    }
    reportViewport();
}

// The table's current cell is the selection's moving corner, the model's cursor its
// anchor: Shift with an arrow key, or a drag, moves the corner; any other move moves the
// cursor and collapses the selection onto it.
void GridView::applyCursor() {
    const QModelIndex cursor = adapter_->index(grid_.row(), grid_.col());
    const QModelIndex corner = adapter_->index(grid_.selectionRow(), grid_.selectionCol());
    if (!cursor.isValid() || !corner.isValid())
        return;
    applying_ = true;
    if (currentIndex() != corner)
        selectionModel()->setCurrentIndex(corner, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(cursor, corner), QItemSelectionModel::ClearAndSelect);
    applying_ = false;
}

// The table view's own accessible events number the cells as the model does, hidden
// columns included, which is not the table a screen reader is shown; so the item view's
// work is done here without them and the cell is reported in the table's own numbering.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    announceFocus();
    if (applying_ || !current.isValid())
        return;
    const bool extending = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ||
                           (!pressing_ && QGuiApplication::mouseButtons() & Qt::LeftButton);
    pressing_ = false;
    if (extending)
        grid_.setSelectionCorner(current.row(), current.column());
    else
        grid_.setCursor(current.row(), current.column());
    applyCursor();
}

// A moving selection is heard through the cell its corner reaches, reported as the
// current cell; selection events of their own would say it twice.
void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
}

// The window reports the grid itself as focused after this handler returns; the cell is
// reported after that, so that it is what a screen reader lands on.
void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    QMetaObject::invokeMethod(this, &GridView::announceFocus, Qt::QueuedConnection);
}

// One focus event for the cell under the cursor, while the grid has the keyboard: that
// is what a screen reader speaks, once per move.
void GridView::announceFocus() {
    if (!QAccessible::isActive() || !hasFocus())
        return;
    GridAccessible* table = accessibleTable();
    QAccessibleInterface* cell = table ? table->cellOf(currentIndex()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

GridAccessible* GridView::accessibleTable() {
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(this));
}

void GridView::mousePressEvent(QMouseEvent* event) {
    pressing_ = true;
    QTableView::mousePressEvent(event);
    pressing_ = false;
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    reportViewport();
}

void GridView::reportViewport() {
    grid_.setViewportSize(static_cast<int>(viewport()->width() * twipsPerPixel()),
                          static_cast<int>(viewport()->height() * twipsPerPixel()));
}

} // namespace quillory
