#include "shell/MenuCommand.h"

namespace quillory {

void onCommand(QAction* action, QObject* context, std::function<void()> handler) {
    QObject::connect(action, &QAction::triggered, context, [action, handler = std::move(handler)] {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        handler();
    });
}

} // namespace quillory
