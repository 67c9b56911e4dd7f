/*
 * The user learns of an unavailable command through a message box, and control then returns to the
 * caller as usual.
 */
#include "shell/ui/PendingServices.h"

namespace quillory {

// `what` starts the sentence, so "The crossword view" becomes "The crossword view is not built
// yet."
void PendingServices::notBuilt(const QString& what) {
    dialogs_.messageBox(what + QStringLiteral(" is not built yet."), MessageButtons::Ok,
                        MessageIcon::Information);
}

void PendingServices::CrosswordGen() {
    notBuilt(QStringLiteral("The crossword view"));
}

void PendingServices::WordSearchWithCluesGen() {
    notBuilt(QStringLiteral("The word search with clues view"));
}

void PendingServices::WordSearchGen() {
    notBuilt(QStringLiteral("The word search view"));
}

void PendingServices::saveFile() {
    dialogs_.messageBox(
        QStringLiteral("Saving puzzle files is not built yet: the list was not saved."),
        MessageButtons::Ok, MessageIcon::Exclamation);
}

void PendingServices::saveFileAs() {
    saveFile();
}

} // namespace quillory
