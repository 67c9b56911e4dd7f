#pragma once

#include "audio/Announcer.h"
#include "platform/ModalDialogs.h"

#include <QString>

namespace quillory {

// Heard from the program's voice or the screen reader; shown in a message box where
// neither speaks, so that no command is silent.
void sayOrShow(Announcer& audio, ModalDialogs& dialogs, const QString& text);

} // namespace quillory
