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

private:
    void paintNumberedCell(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index, const QString& number,
                           const QString& letter) const;
};

} // namespace quillory
