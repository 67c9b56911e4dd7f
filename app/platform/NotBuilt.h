#pragma once

#include "platform/ModalDialogs.h"

namespace quillory {

// Commands of the menu bar whose work is not built yet. Each still answers the user, so
// that silence is never taken for a saved list or a printed page.
enum class NotBuilt {
    ReadStatusLine,
};

// What the user is told: what is not built, and what was therefore not done.
QString notBuiltText(NotBuilt command);
void reportNotBuilt(ModalDialogs& dialogs, NotBuilt command);

} // namespace quillory
