#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace quillory {

// Selected cells, while a word is marked: pale, so that dark letters and the cursor's
// frame both stand out on it.
inline const QColor kSelectionFill = QColor(255, 255, 160);

// Contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
// The cursor's frame on a cell of this colour: whichever of a dark red and a yellow
// stands out more, which is at least 3 to 1 on every colour a cell can take.
QColor cursorFrameColour(const QColor& fill);
// The frame's thickness grows with the square, never under 3 pixels.
int cursorFrameWidth(int square);

// Draws the grid's cells for a student with low vision: blocked cells as solid black
// squares rather than stars, letters about two thirds of the square high, a crossword
// clue number in the top-left corner with the typed letter below it, never over it, and
// a thick frame round the current cell.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void paintText(QPainter* painter, const QRect& cell, const QString& text,
                   const QFont& font) const;
};

} // namespace quillory
