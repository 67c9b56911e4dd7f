#include "shell/ui/MainWindow.h"

#include "audio/AudioMenuCommands.h"
#include "play/HearEntry.h"
#include "play/Progress.h"
#include "shell/FeedUpdateComponent.h"
#include "shell/HelpCommands.h"
#include "shell/views/GridView.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace quillory {

// A checkable item toggles its own check mark before `triggered` arrives; the command
// logic toggles it itself, so the automatic toggle is undone first.
void MainWindow::onCommand(QAction* action, std::function<void()> handler) {
    connect(action, &QAction::triggered, this, [action, handler = std::move(handler)] {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        handler();
    });
}

void MainWindow::connectCommands() {
    onCommand(form_.menu.mnuFileNew, [this] { editor_.newList(); });
    onCommand(form_.menu.mnuFileClose, [this] { routines_.onCloseTriggered(); });
    onCommand(form_.menu.mnuToolsEditList, [this] { editor_.onEditListTriggered(); });
    onCommand(form_.menu.mnuViewCrossWord, [this] { views_.showCrossword(); });
    onCommand(form_.menu.mnuViewWordSearchWithClues, [this] { views_.showWordSearchWithClues(); });
    onCommand(form_.menu.mnuViewWordSearch, [this] { views_.showWordSearch(); });
    onCommand(form_.menu.mnuFileOpen, [this] { files_.onOpenTriggered(); });
    onCommand(form_.menu.mnuFileSave, [this] { files_.onSaveTriggered(); });
    onCommand(form_.menu.mnuFileSaveAs, [this] { files_.saveFileAs(); });
    onCommand(form_.menu.mnuFileImport, [this] { files_.onImportTriggered(); });
    onCommand(form_.menu.mnuFilePrint, [this] { output_.onPrintTriggered(); });
    onCommand(form_.menu.mnuFilePrintPreview, [this] { output_.onPrintPreviewTriggered(); });
    onCommand(form_.menu.mnuFilePrintAnswerKey, [this] { output_.onPrintAnswerKeyTriggered(); });
    onCommand(form_.menu.mnuFileEmboss, [this] { output_.onEmbossTriggered(); });
    onCommand(form_.menu.mnuSetpassword, [this] { files_.onSetPasswordTriggered(); });
    onCommand(form_.menu.mnuViewStatusBar, [this] { editor_.onStatusBarTriggered(); });
    onCommand(form_.menu.mnuViewFeedBack,
              [this] { toggleFeedback(announcer_, *form_.menu.mnuViewFeedBack, settings_); });
    onCommand(form_.menu.mnuHotKeysSelfVoicing, [this] {
        toggleSelfVoicing(announcer_, *form_.menu.mnuHotKeysSelfVoicing, settings_, dialogs_);
    });
    onCommand(form_.menu.mnuToolsSpeechSettings, [this] {
        // A dialog of its own, not one of the modal dialogs: the grid's keys rest all the same.
        const KeyHook::DialogOpen open(dialogs_.keyHook());
        showSpeechSettings(announcer_);
    });
    onCommand(form_.menu.mnuToolsScreenReaderGrid,
              [this] { screenReader_.toggleScreenReaderReadsGrid(); });
    onCommand(form_.menu.mnuHotKeysCurrentCategory, [this] { editor_.readCategory(); });
    onCommand(form_.menu.mnuToolsRegenPuzzle, [this] {
        if (confirmRegenerate(gridPlay_.context()))
            driver_.regenerate();
    });
    onCommand(form_.menu.mnuHotKeysStatusLine, [this] { speakStatusLine(gridPlay_.context()); });
    onCommand(form_.menu.mnuHotKeysPattern, [this] { hearPattern(gridPlay_.context()); });
    onCommand(form_.menu.mnuHotKeysCrossing, [this] { hearCrossing(gridPlay_.context()); });
    connectHelpCommands();
    connectExportKey();
    connectSizeCommands();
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
    connect(exportList, &QAction::triggered, this, [this] { files_.exportWordList(); });
}

void MainWindow::connectHelpCommands() {
    onCommand(form_.menu.mnuHelpTopics, [this] { showHelpTopics(dialogs_); });
    // The check runs in the background: the window answers every key meanwhile, and
    // Escape, live only while a check runs, cancels it.
    auto* cancel = new QAction(this);
    cancel->setObjectName(QStringLiteral("cancelUpdateCheck"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    cancel->setShortcutContext(Qt::WindowShortcut);
    cancel->setEnabled(false);
    addAction(cancel);
    connect(cancel, &QAction::triggered, this, [this] { updater().cancelCheck(); });
    UpdateCheckView view{[this, cancel](const QString& text) {
                             statusBar()->showMessage(text);
                             announcer_.announce(Cue::spoken(text));
                             cancel->setEnabled(true);
                         },
                         [this, cancel] {
                             statusBar()->clearMessage();
                             cancel->setEnabled(false);
                         },
                         {}};
    onCommand(form_.menu.mnuHelpCheckForUpdates,
              [this, view] { runUpdateCheck(true, updater(), dialogs_, *this, view); });
    onCommand(form_.menu.mnuHelpAbout, [this] { showAbout(announcer_, dialogs_); });
}

// Made on first use, from the feed named in the settings: a file path or an https address.
UpdateComponent& MainWindow::updater() {
    if (!updater_) {
        const QString feed = settings_.value(settings::kUpdateFeed);
        updater_ = std::make_unique<FeedUpdateComponent>(
            feed.startsWith(u'/') ? QUrl::fromLocalFile(feed) : QUrl(feed),
            [](const QUrl& url, FeedUpdateComponent::FeedDone done) {
                return readFeed(url, std::move(done));
            },
            [this](const QUrl& page) { dialogs_.openWithDesktop(page); },
            [this](const QString& text) {
                dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
            });
    }
    return *updater_;
}

void MainWindow::connectEditor() {
    const auto [words, clues, wordBox, clueBox, add, remove] = editorWidgets_;

    connect(add, &QPushButton::clicked, this, [this] { editor_.onAddClicked(); });
    connect(remove, &QPushButton::clicked, this, [this] { editor_.onDeleteClicked(); });
    // Add is the default button whenever either text box has the focus, so Enter there
    // always presses it.
    for (QLineEdit* box : {wordBox, clueBox})
        connect(box, &QLineEdit::returnPressed, this, [this] { editor_.onAddClicked(); });
    // What was typed reaches the model before the change handler reads it.
    connect(words->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.cboWordList.setText(text);
        editor_.onWordComboEdited();
    });
    connect(clues->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.cboClueList.setText(text);
        editor_.onClueComboEdited();
    });
    connect(words, &QComboBox::activated, this, [this](int row) {
        form_.cboWordList.setCurrentIndex(row);
        editor_.onWordComboActivated();
    });
    connect(clues, &QComboBox::activated, this, [this](int row) {
        form_.cboClueList.setCurrentIndex(row);
        editor_.onClueComboActivated();
    });
    for (QWidget* widget : {static_cast<QWidget*>(wordBox), static_cast<QWidget*>(clueBox),
                            static_cast<QWidget*>(words), static_cast<QWidget*>(clues)})
        watchFocus(widget);
}

void MainWindow::watchFocus(QWidget* widget) {
    widget->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formViewport_ && event->type() == QEvent::Resize)
        layoutPass();
    if (playEvent(watched, event))
        return true;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Opening a combo box's own list, or going to another window (a message box, say)
        // and coming back to the same control, is not moving between the controls. The
        // first focus a control gets when the window opens still counts.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason)
            return false;
        if (reason == Qt::ActiveWindowFocusReason) {
            const bool leaving = event->type() == QEvent::FocusOut;
            const bool returning = !leaving && focusLeftWithWindow_ == watched;
            focusLeftWithWindow_ = leaving ? watched : nullptr;
            if (leaving || returning)
                return false;
        } else {
            focusLeftWithWindow_ = nullptr;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // While a view replaces the editor, the focus passes through its boxes as they are
        // hidden one by one: their prompts are not said then.
        if (watched == editorWidgets_.wordBox) {
            if (doc_.editing)
                editor_.onWordBoxFocused();
        } else if (watched == editorWidgets_.clueBox) {
            if (doc_.editing)
                editor_.onClueBoxFocused();
        } else if (watched == gridView_)
            gridPlay_.gotFocus();
        else if (ListControl* list = playList(watched))
            listPlay_.gotFocus(*list);
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == editorWidgets_.wordBox)
            editor_.onWordBoxFocusLost();
        else if (watched == editorWidgets_.clueBox)
            editor_.onClueBoxFocusLost();
        else if (watched == editorWidgets_.words)
            editor_.onWordComboFocusLost();
        else if (watched == editorWidgets_.clues)
            editor_.onClueComboFocusLost();
        else if (watched == gridView_)
            gridPlay_.lostFocus();
        else if (playList(watched))
            listPlay_.lostFocus();
    } else if (event->type() == QEvent::KeyPress && watched == editorWidgets_.words) {
        // The combo box hands its keys straight to its edit field, so they are caught here.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (key->text().size() == 1 && !command) {
            const QChar upper = editor_.filterWordComboKey(key->text()[0]);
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
