#pragma once

#include <QStyledItemDelegate>

namespace quillory {

// Draws a row of a puzzle list wrapped to the list's width, so that a long clue in a
// large font is read whole instead of running out of sight; the selected row is pale
// with dark text, as selected squares of the grid are.
class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height of a row holding `text` in `font` when the row is `width` pixels wide.
    static int rowHeight(const QFont& font, int width, const QString& text);
    // The width `text` needs to stay on one line.
    static int rowWidth(const QFont& font, const QString& text);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace quillory
