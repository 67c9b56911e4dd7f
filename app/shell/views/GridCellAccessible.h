#pragma once

#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class QTableView;

namespace quillory {

class GridAccessible;

// One cell of the accessible grid: named with the words the recorded echo says for it
// ("12, A", "blocked", "empty", a letter), and placed at its on-screen row and column.
// It is an item, not a table cell: a screen reader reads a table cell's whole row on every
// move up or down, and shows the whole row on a braille display, where a student moving
// through a crossword wants the one square. Its row and column end its name ("12, A,
// row 3, column 4"), so that a move is one utterance and the braille line shows the place.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(QTableView* view, GridAccessible* table, int row, int column);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QModelIndex index() const;

    QPointer<QTableView> view_;
    GridAccessible* table_;
    int row_;
    int column_;
};

} // namespace quillory
