#include "model/StatusBarModel.h"

namespace quillory {

StatusBarModel::StatusBarModel(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("sbStatusBar"));
}

void StatusBarModel::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit changed();
}

void StatusBarModel::setSimpleText(const QString& text) {
    simple_ = true;
    simpleText_ = text;
    emit changed();
}

void StatusBarModel::setPanels(const QStringList& texts) {
    simple_ = false;
    panels_ = texts;
    emit changed();
}

void StatusBarModel::setPanelText(int panel, const QString& text) {
    while (panels_.size() <= panel)
        panels_.append(QString());
    panels_[panel] = text;
    emit changed();
}

QString StatusBarModel::text() const {
    if (simple_)
        return simpleText_;
    // An emptied panel adds nothing to what is read out.
    QStringList shown = panels_;
    shown.removeAll(QString());
    return shown.join(QStringLiteral(" "));
}

void StatusBarModel::setFontSize(qreal points) {
    if (fontSize_ == points)
        return;
    fontSize_ = points;
    emit changed();
}

} // namespace quillory
