#include "model/MainFormModel.h"

namespace quillory {

MainFormModel::MainFormModel(QObject* parent) : QObject(parent) {
    sbStatusBar.setSimpleText(kEmptyListStatus);
}

void MainFormModel::setWindowTitle(const QString& title) {
    if (windowTitle_ == title)
        return;
    windowTitle_ = title;
    emit windowTitleChanged(title);
}

} // namespace quillory
