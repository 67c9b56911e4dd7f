#include "platform/NotBuilt.h"

namespace quillory {

QString notBuiltText(NotBuilt command) {
    switch (command) {
    case NotBuilt::ReadStatusLine:
        return QStringLiteral("Reading the status line aloud is not built yet: it was not read.");
    }
    return {};
}

void reportNotBuilt(ModalDialogs& dialogs, NotBuilt command) {
    dialogs.messageBox(notBuiltText(command), MessageButtons::Ok, MessageIcon::Information);
}

} // namespace quillory
