#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "platform/ModalDialogs.h"
#include "platform/SettingsStore.h"
#include "shell/AppWindow.h"
#include "shell/PuzzleApp.h"
#include "shell/ScreenScaling.h"
#include "shell/ui/ColourSchemes.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>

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
// hands menu commands and control events to the app below it. It holds no puzzle logic.
class MainWindow : public QMainWindow, private AppWindow {
    Q_OBJECT
public:
    MainWindow(PuzzleDocument& doc, ShownPuzzle& shown, SettingsStore& settings,
               ModalDialogs& dialogs, AudioFactory audio);
    ~MainWindow() override;

    PuzzleApp& app() { return app_; }
    MainFormModel& form() { return app_.form(); }
    Announcer& announcer() { return app_.announcer(); }

    // Start-up from the command line to the shown window.
    void start(const QStringList& arguments);
    // How start-up finds out whether a screen reader is running (the desktop's own by
    // default; tests give their own).
    void setScreenReaderProbe(ScreenReaderProbe probe) {
        app_.setScreenReaderProbe(std::move(probe));
    }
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
    void connectUpdateCheck();
    void connectExportKey();
    void connectEditor();
    void connectPlay();
    bool gridKeyPress(QKeyEvent* key);
    bool playEvent(QObject* watched, QEvent* event);
    ListControl* playList(QObject* watched);
    bool focusMovedWithinWindow(QObject* watched, QEvent* event);
    void focusEvent(QObject* watched, QEvent::Type type);
    void watchFocus(QWidget* widget);
    void layoutPass();
    void fitFormArea();
    void applyEnlargement(double factor);
    // MainWindowLayout.cpp: a puzzle view fills the window; the editor keeps its places.
    void schedulePlacement();
    void placeControls();
    void placePuzzle();
    void placeAsModelled();
    void fitGridToItsPlace();
    void reflowEditorPanel();
    void buildClueLine(QWidget* central);
    // MainWindowColours.cpp
    void connectColourSchemes();
    void applyColourScheme(ColourScheme scheme);
    bool prepareClueLine();
    int clueLineHeight(int width) const;
    void placeClueLine(const QRect& place);
    void scaleMenus();
    int menuBarWidth(const QFont& font) const;
    void connectListSwitch();
    void keepFocusInView();
    void switchList();

    // AppWindow
    void scaleForm() override;
    bool closeAllForms(bool activeFormFirst) override;

    PuzzleDocument& doc_;
    ShownPuzzle& shown_;
    SettingsStore& settings_;
    PuzzleApp app_;
    // The models the widgets show, all held by the app.
    MainFormModel& form_;
    WindowScale scale_;
    QScrollArea* scroller_ = nullptr;
    QObject* formViewport_ = nullptr; // compared only, never followed
    class GridView* gridView_ = nullptr;
    QWidget* title_ = nullptr;
    QWidget* panel_ = nullptr;
    QListView* lists_[2] = {nullptr, nullptr};
    // The clue of the entry under the cursor, in large print near the grid.
    QLabel* clueLine_ = nullptr;
    class CurrentClue* currentClue_ = nullptr;
    // The palette the desktop gave, which the standard colour scheme keeps.
    QPalette desktopPalette_;
    // What a command that is not heard shows instead.
    ModalDialogs& dialogs_;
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
    // The labels over the editor's two boxes, which its narrowing keeps over them.
    QLabel* wordLabel_ = nullptr;
    QLabel* clueLabel_ = nullptr;
    QHash<const QObject*, QWidget*> widgetsShowing_;
    bool placementPending_ = false;
    // When the window has room for one clue list only: which one is in view.
    int listShown_ = 0;
    bool oneList_ = false;
    bool started_ = false;
    // The control that had the focus when another window took it.
    QObject* focusLeftWithWindow_ = nullptr;
};

} // namespace quillory
