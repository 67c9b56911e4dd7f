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
// move up or down, and builds a table cell's braille line from its whole row, found
// through an ancestor that is a table; so a cell in a grid that is no table shows nothing
// at all. Its row and column end its name ("12, A, row 3, column 4"), so that a move is
// one utterance. Its text is the braille line's short form of the same ("12, A, r3c4"):
// a screen reader shows an item's text on the braille display and speaks its name.
class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleTextInterface {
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

    // QAccessibleTextInterface: the braille form, read only, with no caret to move.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QModelIndex index() const;
    // The square and what it starts, as its name and its braille form both begin.
    QString square() const;
    QString brailleText() const;

    QPointer<QTableView> view_;
    GridAccessible* table_;
    int row_;
    int column_;
};

} // namespace quillory
