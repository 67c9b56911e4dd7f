#pragma once

#include "build/BuildServices.h"
#include "editor/EditorServices.h"
#include "platform/ModalDialogs.h"

namespace quillory {

// The parts of the program that the editor and the generation driver call but that are
// not built yet: the puzzle views, the progress announcement, screen scaling, puzzle
// files and the list lock. Each says so to the user where the user asked for it, and
// does nothing where it would only have refined what is on screen.
class PendingServices : public BuildServices, public EditorServices {
public:
    explicit PendingServices(ModalDialogs& dialogs) : dialogs_(dialogs) {}

    void formResize() override {}
    void colourCrossword() override {}
    void announceProgress() override {}
    void CrosswordGen() override;
    void WordSearchWithCluesGen() override;
    void WordSearchGen() override;

    void saveFile() override;
    void saveFileAs() override;
    QString masterListPassword() override { return {}; }
    bool passListLock() override { return true; }
    void echoLetterCount(int) override {}

private:
    void notBuilt(const QString& what);

    ModalDialogs& dialogs_;
};

} // namespace quillory
