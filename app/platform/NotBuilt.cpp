#include "platform/NotBuilt.h"

namespace quillory {

QString notBuiltText(NotBuilt command) {
    switch (command) {
    case NotBuilt::Print:
        return QStringLiteral("Printing is not built yet: nothing was printed.");
    case NotBuilt::Emboss:
        return QStringLiteral("Embossing is not built yet: nothing was sent to the embosser.");
    }
    return {};
}

void reportNotBuilt(ModalDialogs& dialogs, NotBuilt command) {
    dialogs.messageBox(notBuiltText(command), MessageButtons::Ok, MessageIcon::Information);
}

} // namespace quillory
