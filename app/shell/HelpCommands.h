#pragma once

#include "platform/ModalDialogs.h"
#include "shell/UpdateComponent.h"

namespace quillory {

class ShellServices;
struct ProgramState;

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
void mnuHelpTopics_Click(ModalDialogs& dialogs);
// Shows the about box, read aloud once it is on screen while self voicing is on.
void mnuHelpAbout_Click(ProgramState& state, ModalDialogs& dialogs);

// The update check. With `showResult` clear it only sets the component up.
void InitCU(bool showResult, UpdateComponent& updater, ModalDialogs& dialogs,
            ShellServices& services);

} // namespace quillory
