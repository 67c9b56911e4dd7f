#pragma once

#include "audio/AudioStartup.h"
#include "document/PuzzleDocument.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"
#include "platform/SettingsStore.h"
#include "shell/CommandLine.h"
#include "shell/ShellServices.h"

#include <QStringList>

namespace quillory {

// Start-up, the menu filter and shutdown of the main window, in their fixed order.
class ShellRoutines {
public:
    ShellRoutines(PuzzleDocument& doc, MainFormModel& form, SettingsStore& settings,
                  ModalDialogs& dialogs, ShellServices& services, Announcer& announcer,
                  AudioFactory audio);

    // The start-up steps that come before the window: speech, the command line, the
    // feedback setting, which the window's View menu shows.
    void startBeforeWindow(const QStringList& arguments);
    // Creating the window: the sound player, the load, the filters, the menu states.
    void initializeWindow();
    void loadWindow();
    void ensureDocumentsFolder();

    // A menu opened (or an item is highlighted) or all menus closed.
    void menuOpened();
    void menuClosed();

    void onCloseRequested();
    void unloadWindow();
    void onCloseTriggered();

private:
    void saySpeechUnavailable();
    void sayDamagedSettings();
    void speechLost();

    PuzzleDocument& doc_;
    MainFormModel& form_;
    SettingsStore& settings_;
    ModalDialogs& dialogs_;
    ShellServices& services_;
    Announcer& announcer_;
    AudioFactory audio_;
    StartRequest startRequest_;
    bool speechUnavailableSaid_ = false;
};

} // namespace quillory
