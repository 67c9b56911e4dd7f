#include "shell/views/GridCellDelegate.h"

#include <QPainter>
#include <QRegularExpression>

namespace quillory {
namespace {

void paintFrames(QPainter* painter, const QStyleOptionViewItem& option, bool blocked) {
    if (!blocked) {
        painter->setPen(QPen(Qt::darkGray, 1));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(blocked ? Qt::yellow : Qt::red, 3));
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
}

} // namespace

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (enlargement_ != 1.0 && option->font.pointSizeF() > 0)
        option->font.setPointSizeF(option->font.pointSizeF() * enlargement_);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text == QLatin1String("*")) {
        painter->fillRect(option.rect, Qt::black);
        paintFrames(painter, option, true);
        return;
    }
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)(?: (\\S?))?$"));
    const QRegularExpressionMatch match = numbered.match(text);
    if (match.hasMatch()) {
        paintNumberedCell(painter, option, index, match.captured(1), match.captured(2));
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    paintFrames(painter, option, false);
}

// The number is drawn at a size that can be read, whatever point size the cell holds.
void GridCellDelegate::paintNumberedCell(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, const QString& number,
                                         const QString& letter) const {
    painter->save();
    const QRect cell = option.rect;
    painter->fillRect(cell, index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    QFont font = index.data(Qt::FontRole).value<QFont>();
    font.setBold(true);
    font.setPixelSize(std::max(10, cell.height() * 2 / 5));
    painter->setFont(font);
    painter->drawText(cell.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, number);
    if (!letter.isEmpty()) {
        font.setPixelSize(std::max(10, cell.height() * 6 / 10));
        painter->setFont(font);
        painter->drawText(cell.adjusted(0, cell.height() / 6, 0, 0), Qt::AlignCenter, letter);
    }
    painter->restore();
}

} // namespace quillory
