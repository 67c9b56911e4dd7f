#pragma once

#include "model/GridModel.h"

#include <QTableView>

#include <functional>

namespace quillory {

class GridAccessible;
class GridCellDelegate;
class GridTableAdapter;

// The puzzle grid on screen: a table without headings that mirrors the grid model's
// cells, sizes, cursor and selection, and reports the user's moves back to it.
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel& grid, QWidget* parent = nullptr);
    // Cells drawn this many times their size in the model, for a student who asked for
    // everything larger.
    void setEnlargement(double factor);
    // Every square this many pixels, whatever the model's sizes: the window fits the
    // squares to the room it has. 0 goes back to the model's sizes.
    void setSquareSize(int px);
    int squareSize() const { return square_; }
    // What the square at a row and column starts, in words, for a screen reader to say
    // with the square.
    void setEntriesAt(std::function<QString(int row, int col)> entries);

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
    void announceFocus();
    GridAccessible* accessibleTable();
    int pixels(int twips) const;
    double twipsPerPixel() const;

    GridModel& grid_;
    GridTableAdapter* adapter_;
    GridCellDelegate* delegate_;
    double enlargement_ = 1.0;
    int square_ = 0;
    bool applying_ = false;
    bool pressing_ = false;
};

} // namespace quillory
