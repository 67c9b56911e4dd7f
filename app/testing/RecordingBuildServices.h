#pragma once

#include "puzzle/BuildServices.h"
#include "puzzle/GenerationDriver.h"

#include <QStringList>

namespace quillory::testing {

// Records which of the layout pass, progress announcement and view builders were asked
// for, in order: by the editor and the file commands directly, and by the driver through
// its signals once it is listened to.
class RecordingBuildServices : public BuildServices {
public:
    void announceProgress() override { calls << QStringLiteral("announceProgress"); }
    void showCrossword() override { calls << QStringLiteral("CrosswordGen"); }
    void showWordSearchWithClues() override { calls << QStringLiteral("WordSearchWithCluesGen"); }
    void showWordSearch() override { calls << QStringLiteral("WordSearchGen"); }

    // What the window and the views do on the driver's signals, recorded.
    void listenTo(GenerationDriver& driver) {
        QObject::connect(&driver, &GenerationDriver::gridTrimmed, &driver,
                         [this] { calls << QStringLiteral("formResize"); });
        QObject::connect(&driver, &GenerationDriver::regeneratedWhileEditing, &driver,
                         [this] { announceProgress(); });
        QObject::connect(&driver, &GenerationDriver::viewOutdated, &driver,
                         [this](qint16 kind) { rebuildView(*this, kind); });
    }

    QStringList calls;
};

} // namespace quillory::testing
