#pragma once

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
#include "shell/Enlargement.h"
#include "shell/ScreenScaling.h"
#include "shell/ShellRoutines.h"
#include "shell/ShellServices.h"
#include "shell/UpdateComponent.h"
#include "shell/a11y/ScreenReaderChoice.h"
#include "shell/puzzleviews/PuzzleViews.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QListView;
class QMenu;
class QKeyEvent;
class QScrollArea;

namespace quillory {

// The main window frmQuillory: it builds one widget per control model, binds them and
// routes menu commands and control events to the subsystems. It holds no puzzle logic.
class MainWindow : public QMainWindow, private ShellServices {
    Q_OBJECT
public:
    MainWindow(PuzzleDocument& doc, ShownPuzzle& shown, SettingsStore& settings,
               ModalDialogs& dialogs, AudioFactory audio);
    ~MainWindow() override;

    MainFormModel& form() { return form_; }
    ShellRoutines& routines() { return routines_; }
    Announcer& announcer() { return announcer_; }

    // Start-up from the command line to the shown window.
    void start(const QStringList& arguments);
    // How start-up finds out whether a screen reader is running (the desktop's own by
    // default; tests give their own).
    void setScreenReaderProbe(ScreenReaderProbe probe) { screenReaderProbe_ = std::move(probe); }
    // Another copy asked this one to come forward.
    // Another start of the program: comes forward, and opens `file` (a handed-over path,
    // with the save question first) unless it is empty.
    void bringToFront(const QString& file = {});
    // The widget built for a control model (the grid's model and its control share one);
    // null for a model with no widget of its own.
    QWidget* widgetShowing(const QObject& control) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void focusGridWhenShown();
    void buildMenuBar();
    void buildSampleMenu(QMenu* fileMenu);
    void pauseHookWhileOpen(QMenu* menu);
    void connectCommands();
    void connectHelpCommands();
    UpdateComponent& updater();
    void connectExportKey();
    void connectEditor();
    void connectPlay();
    bool gridKeyPress(QKeyEvent* key);
    bool playEvent(QObject* watched, QEvent* event);
    ListControl* playList(QObject* watched);
    void onCommand(QAction* action, std::function<void()> handler);
    void watchFocus(QWidget* widget);
    void connectSizeCommands();
    void layoutPass();
    void fitFormArea();
    // MainWindowLayout.cpp: a puzzle view fills the window; the editor keeps its places.
    void schedulePlacement();
    void placeControls();
    void placePuzzle();
    void placeAsModelled();
    void fitGridToItsPlace();
    void scaleMenus();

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
    ShownPuzzle& shown_;
    SettingsStore& settings_;
    ModalDialogs& dialogs_;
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
    WindowScale scale_;
    QScrollArea* scroller_ = nullptr;
    QObject* formViewport_ = nullptr; // compared only, never followed
    class GridView* gridView_ = nullptr;
    QWidget* title_ = nullptr;
    QWidget* panel_ = nullptr;
    QListView* lists_[2] = {nullptr, nullptr};
    // The editor's controls, kept as they are made so that their events are bound without
    // a search by name.
    struct EditorWidgets {
        QComboBox* words = nullptr;
        QComboBox* clues = nullptr;
        QLineEdit* wordBox = nullptr;
        QLineEdit* clueBox = nullptr;
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
    } editorWidgets_;
    QHash<const QObject*, QWidget*> widgetsShowing_;
    bool placementPending_ = false;
    ScreenReaderChoice screenReader_;
    ScreenReaderProbe screenReaderProbe_ = probeScreenReader;
    bool windowHooked_ = false;
    bool unloading_ = false;
    bool started_ = false;
    // The control that had the focus when another window took it.
    QObject* focusLeftWithWindow_ = nullptr;
};

} // namespace quillory
