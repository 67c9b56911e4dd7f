#include "build/UnbuiltViews.h"

#include "platform/NotBuilt.h"

namespace quillory {

void UnbuiltViews::CrosswordGen() {
    reportNotBuilt(dialogs_, NotBuilt::CrosswordView);
}

void UnbuiltViews::WordSearchWithCluesGen() {
    reportNotBuilt(dialogs_, NotBuilt::WordSearchCluesView);
}

void UnbuiltViews::WordSearchGen() {
    reportNotBuilt(dialogs_, NotBuilt::WordSearchView);
}

} // namespace quillory
