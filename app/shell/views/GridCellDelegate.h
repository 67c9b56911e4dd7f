#pragma once

#include <QStyledItemDelegate>

namespace quillory {

// Draws the grid's cells for a student with low vision: blocked cells as solid black
// squares rather than stars, a crossword clue number small in the top-left corner with
// the letter typed large and bold in the middle, and a thick frame round the current cell.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The student's own enlargement, applied to the letters on top of the cell's size.
    void setEnlargement(double factor) { enlargement_ = factor; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void paintNumberedCell(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index, const QString& number,
                           const QString& letter) const;

    double enlargement_ = 1.0;
};

} // namespace quillory
