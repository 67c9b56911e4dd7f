#pragma once

#include "shell/views/GridCellColours.h"

#include <QStyledItemDelegate>

namespace quillory {

// Draws the grid's cells for a student with low vision, in the colours of the view's
// palette: blocked cells as solid squares rather than stars, letters about two thirds of the square
// high, a crossword clue number in the top-left corner large enough to read with the typed letter
// beside or under it, never over it, states shown by a mark as well as a colour, and a thick frame
// round the current cell that stands out against the cells on every side.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    ShownCell shownAt(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintCursor(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index, const QColor& fill) const;
    void paintText(QPainter* painter, const QRect& cell, int number, const QString& letter,
                   const QFont& font, bool underBar) const;
};

} // namespace quillory
