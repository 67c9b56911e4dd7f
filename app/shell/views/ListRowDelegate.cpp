#include "shell/views/ListRowDelegate.h"

#include "shell/views/GridCellDelegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>

namespace quillory {
namespace {

int padding(const QFont& font) {
    return std::max(2, QFontMetrics(font).height() / 8);
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

int ListRowDelegate::rowHeight(const QFont& font, int width, const QString& text) {
    const QFontMetrics metrics(font);
    const int pad = padding(font);
    const QRect room(0, 0, std::max(1, width - 2 * pad), 1 << 20);
    const QRect taken = metrics.boundingRect(room, kTextFlags, text);
    return std::max(taken.height(), metrics.height()) + 2 * pad;
}

int ListRowDelegate::rowWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text) + 2 * padding(font) + 1;
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    const QString text = index.data(Qt::DisplayRole).toString();
    return QSize(width, rowHeight(option.font, width, text));
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    painter->save();
    const QRect row = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const GridColours colours = gridColoursFrom(option.palette);
    painter->fillRect(row, selected ? colours.selection : colours.open);
    painter->setPen(selected ? colours.selectionText : colours.letter);
    painter->setFont(option.font);
    const int pad = padding(option.font);
    painter->drawText(row.adjusted(pad, pad, -pad, -pad), kTextFlags,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(selected ? colours.selectionText : colours.letter, 2));
        painter->drawRect(row.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

} // namespace quillory
