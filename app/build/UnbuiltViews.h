#pragma once

#include "build/BuildServices.h"
#include "platform/ModalDialogs.h"

namespace quillory {

// Stands in for the puzzle views, the progress announcement and the window's layout pass
// until they are built: a view the user asked for says so; what would only have refined
// the screen does nothing.
class UnbuiltViews : public BuildServices {
public:
    explicit UnbuiltViews(ModalDialogs& dialogs) : dialogs_(dialogs) {}

    void formResize() override {}
    void colourCrossword() override {}
    void announceProgress() override {}
    void CrosswordGen() override;
    void WordSearchWithCluesGen() override;
    void WordSearchGen() override;

private:
    ModalDialogs& dialogs_;
};

} // namespace quillory
