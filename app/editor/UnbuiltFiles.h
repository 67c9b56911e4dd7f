#pragma once

#include "editor/EditorServices.h"
#include "platform/ModalDialogs.h"

namespace quillory {

// Stands in for puzzle files, the list lock and the number echo until they are built:
// saving says that the list was not saved; every list counts as unlocked.
class UnbuiltFiles : public EditorServices {
public:
    explicit UnbuiltFiles(ModalDialogs& dialogs) : dialogs_(dialogs) {}

    void saveFile() override;
    void saveFileAs() override;
    QString masterListPassword() override { return {}; }
    bool passListLock() override { return true; }
    void echoLetterCount(int) override {}

private:
    ModalDialogs& dialogs_;
};

} // namespace quillory
