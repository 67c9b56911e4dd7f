#include "platform/NotBuilt.h"

namespace quillory {

QString notBuiltText(NotBuilt command) {
    switch (command) {
    case NotBuilt::OpenFile:
        return QStringLiteral("Opening puzzle files is not built yet: no puzzle was opened.");
    case NotBuilt::SaveFile:
        return QStringLiteral("Saving puzzle files is not built yet: the list was not saved.");
    case NotBuilt::ImportFile:
        return QStringLiteral("Importing text files is not built yet: no list was imported.");
    case NotBuilt::Print:
        return QStringLiteral("Printing is not built yet: nothing was printed.");
    case NotBuilt::Emboss:
        return QStringLiteral("Embossing is not built yet: nothing was sent to the embosser.");
    case NotBuilt::ReadStatusLine:
        return QStringLiteral("Reading the status line aloud is not built yet: it was not read.");
    case NotBuilt::SetPassword:
        return QStringLiteral("List passwords are not built yet: the password was not changed.");
    case NotBuilt::HelpTopics:
        return QStringLiteral("The help document is not built yet: no help was opened.");
    case NotBuilt::CheckForUpdates:
        return QStringLiteral("Checking for updates is not built yet: no check was made.");
    case NotBuilt::About:
        return QStringLiteral("The about box is not built yet.");
    }
    return {};
}

void reportNotBuilt(ModalDialogs& dialogs, NotBuilt command) {
    dialogs.messageBox(notBuiltText(command), MessageButtons::Ok, MessageIcon::Information);
}

} // namespace quillory
