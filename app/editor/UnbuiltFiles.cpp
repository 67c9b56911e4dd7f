/*
 * Answers both save commands with one and the same not-built report, saving nothing.
 */
#include "editor/UnbuiltFiles.h"

#include "platform/NotBuilt.h"

namespace quillory {

void UnbuiltFiles::saveFile() {
    reportNotBuilt(dialogs_, NotBuilt::SaveFile);
}

void UnbuiltFiles::saveFileAs() {
    reportNotBuilt(dialogs_, NotBuilt::SaveFile);
}

} // namespace quillory
