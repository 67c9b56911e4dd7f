#pragma once

#include "desktop/UpdateComponent.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "editor/WordListEditor.h"
#include "files/PuzzleFiles.h"
#include "model/MainFormModel.h"
#include "output/OutputCommands.h"
#include "platform/ModalDialogs.h"
#include "platform/SettingsStore.h"
#include "play/GridPlay.h"
#include "play/ListPlay.h"
#include "puzzle/GenerationDriver.h"
#include "shell/AppWindow.h"
#include "shell/Enlargement.h"
#include "shell/HelpCommands.h"
#include "shell/KeptPlaces.h"
#include "shell/ShellRoutines.h"
#include "shell/ShellServices.h"
#include "shell/a11y/ScreenReaderChoice.h"
#include "shell/puzzleviews/PuzzleViews.h"

#include <QObject>

#include <memory>

namespace quillory {

// The program below its window: it owns the form model and every service of the open
// puzzle, wires them to each other, answers the menu commands and runs start-up and
// closing in their fixed order. The window builds the widgets, binds them to the form
// model and hands their events here; what only widgets can do it asks of `window`.
class PuzzleApp : public QObject, private ShellServices {
    Q_OBJECT
public:
    PuzzleApp(PuzzleDocument& doc, ShownPuzzle& shown, SettingsStore& settings,
              ModalDialogs& dialogs, AudioFactory audio, AppWindow& window);
    ~PuzzleApp() override;

    MainFormModel& form() { return form_; }
    Announcer& announcer() { return announcer_; }
    GridPlay& gridPlay() { return gridPlay_; }
    ListPlay& listPlay() { return listPlay_; }
    WordListEditor& editor() { return editor_; }
    double enlargement() const { return enlargement_.factor(); }

    // Start-up: the steps before the window shows, then those that make it ready.
    void startBeforeWindow(const QStringList& arguments);
    void initializeWindow();
    // How start-up finds out whether a screen reader is running (the desktop's own by
    // default; tests give their own).
    void setScreenReaderProbe(ScreenReaderProbe probe) { screenReaderProbe_ = std::move(probe); }
    // Asked once the window is up and active: who reads the grid.
    void askWhoReadsGrid(QObject* context);
    // The window is closing: the settings are kept, the save question asked and every
    // form unloaded, once however often the window reports it.
    void closeRequested();

    // A menu opened, or all menus closed: the grid's keys rest meanwhile.
    void menuOpened();
    void menuClosed();

    // Help > Check for Updates, shown in `view`; cancelUpdateCheck() stops a check running.
    void checkForUpdates(const UpdateCheckView& view);
    void cancelUpdateCheck();

    // A file handed over by another start of the program, with the save question first.
    void openHandedOverFile(const QString& path) { files_.openHandedOverFile(path); }
    void openSampleList(const QString& path) { files_.openSampleList(path); }
    void sayNoSampleLists();
    void exportWordList() { files_.exportWordList(); }

    // The editor's text boxes got the focus. While a view replaces the editor, the focus
    // passes through them as they are hidden one by one: their prompts are not said then.
    void wordBoxFocused();
    void clueBoxFocused();

signals:
    // The generated grid was trimmed to its words: the controls are laid out again.
    void gridTrimmed();
    // View > Larger or Smaller changed the size of everything.
    void enlargementChanged(double factor);

private:
    void wireServices();
    void connectCommands();
    void connectViewCommands();
    void connectPrintChoices();
    void connectHelpCommands();
    void connectSizeCommands();
    void regenerate();
    // A crossword file has no word list of its own: Edit List offers to make one of its
    // answers and clues, and its grid is never laid out anew.
    void editList();
    bool refuseNewLayout();
    UpdateComponent& updater();

    // ShellServices
    void scaleForm() override;
    void loadFeedbackSounds() override;
    void openPuzzleFile(const QString& path) override;
    void showInstalledVersionMessage() override;
    void hookWindow() override;
    void unhookWindow() override;
    void installKeyboardHook() override;
    void removeKeyboardHook() override;
    void writeLastGame() override;
    void askToSave() override;
    bool closeAllForms(bool activeFormFirst) override;

    PuzzleDocument& doc_;
    SettingsStore& settings_;
    ModalDialogs& dialogs_;
    AppWindow& window_;
    // Every cue of the program goes to it; it holds the sound player and the speech.
    Announcer announcer_;
    MainFormModel form_;
    ShellRoutines routines_;
    GenerationDriver driver_;
    PuzzleViews views_;
    PuzzleFiles files_;
    WordListEditor editor_;
    OutputCommands output_;
    GridPlay gridPlay_;
    ListPlay listPlay_;
    std::unique_ptr<UpdateComponent> updater_;
    Enlargement enlargement_;
    ScreenReaderChoice screenReader_;
    KeptPlaces places_;
    ScreenReaderProbe screenReaderProbe_ = probeScreenReader;
    bool windowHooked_ = false;
    bool closing_ = false;
};

} // namespace quillory
