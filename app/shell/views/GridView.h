#pragma once

#include "model/GridModel.h"

#include <QTableView>

namespace quillory {

class GridAccessible;
class GridTableAdapter;

// The puzzle grid on screen: a table without headings that mirrors the grid model's
// cells, sizes, cursor and selection, and reports the user's moves back to it.
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel& grid, QWidget* parent = nullptr);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applySizes();
    void applyCursor();
    void reportViewport();
    void announceCurrentCell();
    GridAccessible* accessibleTable();

    GridModel& grid_;
    GridTableAdapter* adapter_;
    bool applying_ = false;
    bool pressing_ = false;
};

} // namespace quillory
