#include "shell/ui/MainWindow.h"

#include "shell/MenuCommand.h"
#include "shell/views/GridView.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace quillory {

// The app answers the menu commands itself; the window binds the update check, which
// shows in its status bar, and a key of its own.
void MainWindow::connectCommands() {
    connectUpdateCheck();
    connectExportKey();
    connectListSwitch();
}

// Alt+Shift+S writes the list as text, from any mode and with Ctrl held or not. It is no
// menu item, so it is a window action of its own.
void MainWindow::connectExportKey() {
    auto* exportList = new QAction(this);
    exportList->setObjectName(QStringLiteral("exportWordList"));
    exportList->setShortcuts({QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_S),
                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_S)});
    exportList->setShortcutContext(Qt::WindowShortcut);
    addAction(exportList);
    connect(exportList, &QAction::triggered, &app_, &PuzzleApp::exportWordList);
}

// The check shows in the status bar, and Escape, live only while a check runs, cancels it.
void MainWindow::connectUpdateCheck() {
    auto* cancel = new QAction(this);
    cancel->setObjectName(QStringLiteral("cancelUpdateCheck"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    cancel->setShortcutContext(Qt::WindowShortcut);
    cancel->setEnabled(false);
    addAction(cancel);
    connect(cancel, &QAction::triggered, &app_, &PuzzleApp::cancelUpdateCheck);
    UpdateCheckView view{[this, cancel](const QString& text) {
                             statusBar()->showMessage(text);
                             cancel->setEnabled(true);
                         },
                         [this, cancel] {
                             statusBar()->clearMessage();
                             cancel->setEnabled(false);
                         },
                         {}};
    onCommand(form_.menu.mnuHelpCheckForUpdates, this,
              [this, view] { app_.checkForUpdates(view); });
}

void MainWindow::connectEditor() {
    const auto [words, clues, wordBox, clueBox, add, remove] = editorWidgets_;
    WordListEditor& editor = app_.editor();

    connect(add, &QPushButton::clicked, this, [&editor] { editor.onAddClicked(); });
    connect(remove, &QPushButton::clicked, this, [&editor] { editor.onDeleteClicked(); });
    // Add is the default button whenever either text box has the focus, so Enter there
    // always presses it.
    for (QLineEdit* box : {wordBox, clueBox})
        connect(box, &QLineEdit::returnPressed, this, [&editor] { editor.onAddClicked(); });
    // What was typed reaches the model before the change handler reads it.
    connect(words->lineEdit(), &QLineEdit::textEdited, this, [this, &editor](const QString& text) {
        form_.cboWordList.setText(text);
        editor.onWordComboEdited();
    });
    connect(clues->lineEdit(), &QLineEdit::textEdited, this, [this, &editor](const QString& text) {
        form_.cboClueList.setText(text);
        editor.onClueComboEdited();
    });
    connect(words, &QComboBox::activated, this, [this, &editor](int row) {
        form_.cboWordList.setCurrentIndex(row);
        editor.onWordComboActivated();
    });
    connect(clues, &QComboBox::activated, this, [this, &editor](int row) {
        form_.cboClueList.setCurrentIndex(row);
        editor.onClueComboActivated();
    });
    for (QWidget* widget : {static_cast<QWidget*>(wordBox), static_cast<QWidget*>(clueBox),
                            static_cast<QWidget*>(words), static_cast<QWidget*>(clues)})
        watchFocus(widget);
}

void MainWindow::watchFocus(QWidget* widget) {
    widget->installEventFilter(this);
}

// Opening a combo box's own list, or going to another window (a message box, say) and
// coming back to the same control, is not moving between the controls. The first focus a
// control gets when the window opens still counts.
bool MainWindow::focusMovedWithinWindow(QObject* watched, QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason)
        return false;
    if (reason == Qt::ActiveWindowFocusReason) {
        const bool leaving = event->type() == QEvent::FocusOut;
        const bool returning = !leaving && focusLeftWithWindow_ == watched;
        focusLeftWithWindow_ = leaving ? watched : nullptr;
        return !leaving && !returning;
    }
    focusLeftWithWindow_ = nullptr;
    return true;
}

void MainWindow::focusEvent(QObject* watched, QEvent::Type type) {
    WordListEditor& editor = app_.editor();
    if (type == QEvent::FocusIn) {
        if (watched == editorWidgets_.wordBox)
            app_.wordBoxFocused();
        else if (watched == editorWidgets_.clueBox)
            app_.clueBoxFocused();
        else if (watched == gridView_)
            app_.gridPlay().gotFocus();
        else if (ListControl* list = playList(watched))
            app_.listPlay().gotFocus(*list);
    } else if (watched == editorWidgets_.wordBox)
        editor.onWordBoxFocusLost();
    else if (watched == editorWidgets_.clueBox)
        editor.onClueBoxFocusLost();
    else if (watched == editorWidgets_.words)
        editor.onWordComboFocusLost();
    else if (watched == editorWidgets_.clues)
        editor.onClueComboFocusLost();
    else if (watched == gridView_)
        app_.gridPlay().lostFocus();
    else if (playList(watched))
        app_.listPlay().lostFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formViewport_ && event->type() == QEvent::Resize)
        layoutPass();
    if (playEvent(watched, event))
        return true;
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        if (focusMovedWithinWindow(watched, event))
            focusEvent(watched, type);
    } else if (type == QEvent::KeyPress && watched == editorWidgets_.words) {
        // The combo box hands its keys straight to its edit field, so they are caught here.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (key->text().size() == 1 && !command) {
            const QChar upper = app_.editor().filterWordComboKey(key->text()[0]);
            if (upper != key->text()[0]) {
                QLineEdit* edit = static_cast<QComboBox*>(watched)->lineEdit();
                edit->insert(upper);
                emit edit->textEdited(edit->text());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quillory
