#include "model/ControlState.h"

#include <algorithm>

namespace quillory {

ControlState::ControlState(const QString& name, const QString& text, bool visible, QObject* parent)
    : QObject(parent), text_(text), visible_(visible) {
    setObjectName(name);
}

void ControlState::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    emit changed();
}

void ControlState::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit changed();
}

void ControlState::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    emit changed();
}

void ControlState::setDefault(bool isDefault) {
    if (default_ == isDefault)
        return;
    default_ = isDefault;
    emit changed();
}

void ControlState::setBold(bool bold) {
    if (bold_ == bold)
        return;
    bold_ = bold;
    emit changed();
}

void ControlState::setGeometry(const QRectF& twips) {
    if (geometry_ == twips)
        return;
    geometry_ = twips;
    emit geometryChanged();
}

void ControlState::setFontSize(qreal points) {
    if (fontSize_ == points)
        return;
    fontSize_ = points;
    emit geometryChanged();
}

ListControl::ListControl(const QString& name, bool visible, QObject* parent)
    : ControlState(name, QString(), visible, parent) {}

QString ListControl::itemText(int row) const {
    if (row < 0 || row >= items_.rowCount())
        return {};
    return items_.item(row)->text();
}

void ListControl::clear() {
    items_.clear();
    setText(QString());
    setCurrentIndex(-1);
}

void ListControl::addItem(const QString& text) {
    items_.appendRow(new QStandardItem(text));
}

// A view bound to the items may move its own selection while rows come and go; the
// selected row is worked out from the one before and then announced once.
void ListControl::insertItem(int row, const QString& text) {
    row = std::clamp(row, 0, count());
    const int before = currentIndex_;
    items_.insertRow(row, new QStandardItem(text));
    currentIndex_ = before >= row ? before + 1 : before;
    emit currentIndexChanged(currentIndex_);
}

void ListControl::setItemText(int row, const QString& text) {
    if (row >= 0 && row < items_.rowCount())
        items_.item(row)->setText(text);
}

void ListControl::removeItem(int row) {
    if (row < 0 || row >= count())
        return;
    const int before = currentIndex_;
    items_.removeRow(row);
    currentIndex_ = before == row ? -1 : before > row ? before - 1 : before;
    emit currentIndexChanged(currentIndex_);
}

void ListControl::setCurrentIndex(int row) {
    if (row >= items_.rowCount())
        row = -1;
    const bool moved = row != currentIndex_;
    currentIndex_ = row;
    if (row >= 0)
        setText(itemText(row));
    if (moved)
        emit currentIndexChanged(row);
}

} // namespace quillory
