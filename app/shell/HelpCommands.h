#pragma once

#include "desktop/UpdateComponent.h"
#include "platform/ModalDialogs.h"

#include <functional>

namespace quillory {

class ShellServices;
class Announcer;

inline const QString kHelpNotAvailable = QStringLiteral("The Help file is not available!");

// The texts of the about box.
struct AboutTexts {
    QString caption;     // the window title
    QString title;       // name and version, then the legal notice and the company
    QString description; // what the program is
};
AboutTexts aboutTexts();

QString helpDocumentPath();
// "Quillory version 1.0.0 has been successfully installed."
QString updatedMessage();

// Opens the help document with the desktop's own handler.
void showHelpTopics(ModalDialogs& dialogs);
// Shows the about box, read aloud once it is on screen while self voicing is on.
void showAbout(Announcer& audio, ModalDialogs& dialogs);

inline const QString kCheckingForUpdates =
    QStringLiteral("Checking for updates. Press Escape to cancel.");

// What the window does around a check the user asked for; each may be empty.
struct UpdateCheckView {
    std::function<void(const QString& text)> checking; // on its way: show and say the text
    std::function<void()> answering;                   // its answer is about to be shown
    std::function<void()> answered;                    // and has been
};

// The update check. With `showResult` clear it only sets the component up. Otherwise it
// starts the check and returns at once; the answer is shown when it comes, and
// updater.cancelCheck() (Escape in the window) makes it answer that it was cancelled.
void runUpdateCheck(bool showResult, UpdateComponent& updater, ModalDialogs& dialogs,
                    ShellServices& services, UpdateCheckView view = {});

} // namespace quillory
