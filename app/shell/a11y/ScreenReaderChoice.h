#pragma once

#include "audio/Announcer.h"
#include "desktop/ScreenReaderProbe.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"
#include "platform/SettingsStore.h"

namespace quillory {

inline const QString kScreenReaderQuestion = QStringLiteral(
    "A screen reader is running. Should the screen reader read the grid's cells and letters? "
    "Choose Yes to let the screen reader read them, or No to hear the program's own recorded "
    "voice. You can change this later in the Tools menu with Let the screen reader read the "
    "grid.");
inline const QString kScreenReaderReadsGrid = QStringLiteral("The screen reader reads the grid");
inline const QString kProgramReadsGrid = QStringLiteral("The program reads the grid");

// Who speaks the grid's cells and letters: the program's recorded echo, or the screen
// reader. The choice is kept in the settings; the first run with a screen reader asks.
class ScreenReaderChoice {
public:
    ScreenReaderChoice(MainFormModel& form, SettingsStore& settings, ModalDialogs& dialogs,
                       Announcer& audio);

    // Start-up: applies the stored choice; with none stored, asks once a screen reader is
    // found running. `probe` answers later, so the window is up and working meanwhile.
    void start(QObject* context, const ScreenReaderProbe& probe);
    // Tools > Let the screen reader read the grid.
    void toggleScreenReaderReadsGrid();

private:
    void apply(bool screenReaderReads);
    void store();
    void ask();

    MainFormModel& form_;
    SettingsStore& settings_;
    ModalDialogs& dialogs_;
    Announcer& audio_;
};

} // namespace quillory
