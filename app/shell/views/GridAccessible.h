#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>

class QTableView;

namespace quillory {

class GridAccessibleRow;
class GridCellAccessible;

// What a screen reader sees of the puzzle grid: an area that answers as a table of the
// cells on screen only, its children the rows and theirs the squares. The columns hidden
// on the left of a trimmed grid are not cells of it, and the rows removed at the top are
// gone from the model already, so the table's row and column numbers are the ones the
// student counts. Each cell is named with the words the recorded echo says.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(QTableView* view);
    ~GridAccessible() override;

    // Makes every table view of the grid's kind use this interface.
    static void installFactory();

    QTableView* view() const;

    // QAccessibleInterface
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface, in the on-screen numbering.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The cell of a model index, or null when it is not on screen.
    QAccessibleInterface* cellOf(const QModelIndex& index) const;
    // Table coordinates of a model index: (-1, -1) when it is not a cell of the table.
    QPoint tablePosition(const QModelIndex& index) const;
    // Forgets every cell and row, after the grid changed shape.
    void dropCells();

    // The row that holds a model row's squares, and that row's place on screen (-1 when
    // it is not on screen).
    QAccessibleInterface* rowOf(int modelRow) const;
    int tableRowOf(int modelRow) const;

private:
    QList<int> shownRows() const;
    QList<int> shownColumns() const;

    mutable QHash<QPoint, GridCellAccessible*> cells_; // by model row and column
    mutable QHash<int, GridAccessibleRow*> rows_;      // by model row
};

} // namespace quillory
