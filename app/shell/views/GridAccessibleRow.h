#pragma once

#include <QAccessibleInterface>

namespace quillory {

class GridAccessible;

// One on-screen row of the accessible grid, holding its squares. A screen reader asked
// where the cursor is tells the square's place among its siblings ("6 of 9"); with the
// squares of one row as siblings that place is the square's column out of the row's
// columns, where the whole grid as one family made it a count no student keeps ("22 of
// 117"). A pane whose children are items goes unsaid when the focus moves from row to row.
class GridAccessibleRow : public QAccessibleInterface {
public:
    // modelRow: the grid model's row this stands for; its place in the table follows the
    // rows on screen.
    GridAccessibleRow(GridAccessible* grid, int modelRow);

    int modelRow() const { return modelRow_; }
    // Its row in the on-screen numbering, or -1 when the row is not on screen.
    int tableRow() const;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override;

private:
    GridAccessible* grid_;
    int modelRow_;
};

} // namespace quillory
