#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "files/PuzzleFile.h"
#include "platform/Cipher.h"
#include "shell/HelpCommands.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/QtModalDialogs.h"
#include "shell/views/GridTableAdapter.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

// The window is checked without a sound device or a speech engine: both components
// are recording stand-ins that always start.
AudioFactory quietAudio() {
    // Each call makes a new fake and hands over its ownership, so no recording passes from one
    // window to the next. Tests reach the speech fake through the window's announcer.
    return {[] { return std::make_unique<testing::FakeSoundPlayer>(); },
            [] { return std::make_unique<testing::FakeSpeech>(); }};
}

// Flattens a menu into one comparable line, with the ampersands of the mnemonics kept. The menu
// must not be null. Hidden actions are listed like shown ones, because visibility is not looked
// at.
QString menuLine(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items << "-";
            continue;
        }
        // The order of the parts is fixed: text, shortcut, "(disabled)", "(checked)". A checked,
        // enabled action with a shortcut gives "Self &Voicing Ctrl+F12 (checked)"; a greyed one
        // gives "&edit List Ctrl+L (disabled)".
        QString item = action->text();
        if (!action->shortcut().isEmpty())
            item += " " + action->shortcut().toString();
        if (!action->isEnabled())
            item += " (disabled)";
        if (action->isChecked())
            item += " (checked)";
        items << item;
    }
    return menu->title() + ": " + items.join("; ");
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this by its name and runs it before each test function and again before each
    // data row, so every row of a table gets its own window.
    void init();
    void menuBarInOrder();
    // The _data suffix ties this table to the test of the same name; Qt Test fills the table first
    // and then runs that test once per row.
    void controlsWithCaptionsAndVisibility_data();
    void controlsWithCaptionsAndVisibility();
    void everyControlHasAnAccessibleName();
    void labelsThatInformAreReadByTheirText();
    void startsWithANewListThatTypingFills();
    void listOfWordsChoosesAndEditsInPlace();
    void controlsFollowTheScalingAndTheEnlargement();
    void closingStoresTheFeedbackState();
    void gridAdapterIsASoundModelThatSpeaksCells();
    void aboutBoxSpeaksBothTextsInOrder();
    void theUpdateCheckLeavesTheKeysFreeAndEscapeCancelsIt();
    void aFileHandedOverIsOpenedAfterTheSaveQuestion();
    void focusAskedForAModelReachesItsWidget();

private:
    // Owns the directory on disk: replacing or destroying the pointer deletes the directory with
    // the settings and puzzle files in it.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<MainWindow> window_;
    // Handed to the window, which works on this very object, so tests can read the result of a
    // click here. init() does not reset it, nor shown_ and dialogs_.
    PuzzleDocument doc_;
    ShownPuzzle shown_;
    testing::ScriptedDialogs dialogs_;
};

void MainWindowTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    // Whatever is looked up under the home directory must land in the temporary one, so this has
    // to be set before the window is built.
    qputenv("HOME", home_->path().toLocal8Bit());
    settings_ = std::make_unique<SettingsStore>(home_->filePath("settings.reg"));
    window_ = std::make_unique<MainWindow>(doc_, shown_, *settings_, dialogs_, quietAudio());
    // No screen reader here, whatever the machine runs.
    window_->setScreenReaderProbe([](QObject*, std::function<void(bool)> done) { done(false); });
    // A child widget counts as visible only while its window is shown, so the visibility checks
    // depend on this call.
    window_->show();
}

void MainWindowTest::menuBarInOrder() {
    QStringList lines;
    for (QAction* action : window_->menuBar()->actions())
        lines << menuLine(action->menu());
    const QStringList expected = {
        "&File: &New Ctrl+N; -; &Open... Ctrl+O; Open Sample &List; -; &Save Ctrl+S; "
        "Save &As...; -; &Import Text File... Ctrl+I; -; &Print... Ctrl+P; "
        "Print Pre&view... Ctrl+Shift+P; Print Answer &Key... Ctrl+Alt+P; -; "
        "Standard P&rint (checked); Lar&ge Print (18 point); E&xtra Large Print (24 point); "
        "Solid &Black Blocked Squares; -; "
        "&Emboss... Ctrl+E; Braille Page Leng&th...; -; &Close",
        "&edit: &edit List Ctrl+L (disabled)",
        "&View: &CrossWord Puzzle; &Word Search with Clues Puzzle; Word &Search Puzzle; "
        "&Feedback (checked); -; Status &Bar (checked); -; &Larger Ctrl++; S&maller Ctrl+-; &Other "
        "Clue List F7; -; "
        "S&tandard Colours Ctrl+Alt+1 (checked); High Contrast &Dark Ctrl+Alt+2; "
        "High Contrast Li&ght Ctrl+Alt+3; &Yellow on Black Ctrl+Alt+4",
        "Hot &Keys: Read &Current category F5; -; Read &Status Line F6; "
        "Hear the &Pattern Ctrl+Space; Hear the C&rossing Ctrl+Shift+Space; -; "
        "Self &Voicing Ctrl+F12 (checked)",
        "&Tools: Speech &Settings... Ctrl+Shift+F12; &Let the screen reader read the grid; -; "
        "Set &Password...; -; "
        "&Regenerate Puzzle F11; Start &Again Ctrl+Shift+F11",
        "&Help: &Help Topics F1; -; Check for &Updates...; -; &About Quillory...",
    };
    QCOMPARE(lines, expected);
}

// The names are the object names that findChild looks up. The caption is compared for labels and
// buttons alone; in the rows of other widgets the empty string is just a filler. The states are
// those before start(): the title is hidden here, while after start() it is visible and reads "New
// List".
void MainWindowTest::controlsWithCaptionsAndVisibility_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addRow("grid") << "MSFlexGridQLW"
                          << "" << false;
    QTest::addRow("title") << "lblTitle"
                           << "" << false;
    QTest::addRow("panel") << "PicControls"
                           << "" << true;
    QTest::addRow("word combo") << "cboWordList"
                                << "" << true;
    QTest::addRow("word list") << "lstWordListDisplay"
                               << "" << false;
    QTest::addRow("clue combo") << "cboClueList"
                                << "" << true;
    QTest::addRow("clue list") << "lstClueListDisplay"
                               << "" << false;
    QTest::addRow("word label") << "lblEnterWord"
                                << "Enter a Word:" << true;
    QTest::addRow("clue label") << "lblEnterClues"
                                << "Enter the Clue:" << true;
    QTest::addRow("word box") << "txtWords"
                              << "" << true;
    QTest::addRow("clue box") << "txtClues"
                              << "" << true;
    QTest::addRow("add") << "cmdAdd"
                         << "Add" << true;
    QTest::addRow("delete") << "cmdDelete"
                            << "&Delete" << true;
    QTest::addRow("status bar") << "sbStatusBar"
                                << "" << true;
}

void MainWindowTest::controlsWithCaptionsAndVisibility() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    auto* widget = window_->findChild<QWidget*>(name);
    // Stops the row with the missing name as its message; the lines below would otherwise go
    // through a null pointer.
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->isVisible(), visible);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), caption);
}

void MainWindowTest::everyControlHasAnAccessibleName() {
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        // A place the Tab key stops at is a control to a screen reader user.
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QAbstractItemView*>(widget) ||
                             (widget->focusPolicy() & Qt::TabFocus);
        // The parts Qt builds inside a control (a combo box's edit field, a table's corner
        // button) are announced through the control itself.
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        // The message names the first control that lacks a name. Widgets without an object name
        // were skipped above, so a new control has to be given one to be covered by this test.
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
}

// A screen reader reads a label by its accessible name, which would hide what the label
// shows: the heading and the status line are read by their text, and say what they are in
// their description.
void MainWindowTest::labelsThatInformAreReadByTheirText() {
    window_->start({});
    window_->form().lblTitle.setText(QStringLiteral("ANIMALS"));
    window_->form().sbStatusBar.setSimpleText(QStringLiteral("0 out of 12 words"));
    // The status text is a label inside the status bar with a name of its own, sbStatusBarText;
    // the bar itself is sbStatusBar.
    const std::pair<QLabel*, QString> labels[] = {
        {window_->findChild<QLabel*>("lblTitle"), QStringLiteral("Puzzle title")},
        {window_->statusBar()->findChild<QLabel*>("sbStatusBarText"), QStringLiteral("Status")},
    };
    for (const auto& [label, description] : labels) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(read->text(QAccessible::Name), label->text());
        QCOMPARE(read->text(QAccessible::Description), description);
    }
    // The loop compares the spoken name with the label's own text, which would also hold if the
    // model's text had not reached the label. The literal proves that "ANIMALS" came all the way
    // from the model.
    QCOMPARE(QAccessible::queryAccessibleInterface(window_->findChild<QLabel*>("lblTitle"))
                 ->text(QAccessible::Name),
             QStringLiteral("ANIMALS"));
}

// The widgets show what the form model places; Larger grows controls, fonts and cells,
// and the next start opens at the size the student chose.
void MainWindowTest::controlsFollowTheScalingAndTheEnlargement() {
    window_->start({});
    auto* add = window_->findChild<QAbstractButton*>("cmdAdd");
    const QRectF placed = window_->form().cmdAdd.geometry();
    // The model counts 15 units to a pixel, and each edge and size is rounded by itself: a left of
    // 1000 units would be placed at pixel 67.
    QCOMPARE(add->geometry(), QRect(qRound(placed.left() / 15), qRound(placed.top() / 15),
                                    qRound(placed.width() / 15), qRound(placed.height() / 15)));
    // Kept before the first Larger as the base for both later font checks. The settings file is
    // new, so no enlargement from an earlier run is in it.
    const qreal font = window_->form().cmdAdd.fontSize();
    QVERIFY2(font > 13.5, qPrintable(QString::number(font)));
    QCOMPARE(add->font().pointSizeF(), font);
    QCOMPARE(shown_.screenWidthPx, QGuiApplication::primaryScreen()->geometry().width());

    window_->form().grid.setCols(3);
    window_->form().grid.setRows(3);
    window_->form().grid.setAllColWidths(600);
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    // 600 model units / 15 = 40 pixels. The two Larger steps below together make a factor of 1.25,
    // so the same column becomes 50 pixels wide.
    QCOMPARE(grid->columnWidth(1), 40);
    window_->form().menu.mnuViewLarger->trigger();
    window_->form().menu.mnuViewLarger->trigger();
    QCOMPARE(add->font().pointSizeF(), font * 1.25);
    QCOMPARE(grid->columnWidth(1), 50);

    // The old window must be gone before its successor is built, so that whatever it does on its
    // way out is done when the new one reads. The settings store stays the same object, which is
    // what makes this a second start and not a first one.
    window_.reset();
    window_ = std::make_unique<MainWindow>(doc_, shown_, *settings_, dialogs_, quietAudio());
    // The probe belongs to the window, so the one set in init() went with the old window.
    window_->setScreenReaderProbe([](QObject*, std::function<void(bool)> done) { done(false); });
    window_->show();
    window_->start({});
    QCOMPARE(window_->findChild<QAbstractButton*>("cmdAdd")->font().pointSizeF(), font * 1.25);
}

void MainWindowTest::startsWithANewListThatTypingFills() {
    window_->start({});
    QCOMPARE(window_->windowTitle(), QStringLiteral("Untitled - Quillory"));
    auto* title = window_->findChild<QLabel*>("lblTitle");
    QVERIFY(title->isVisible());
    QCOMPARE(title->text(), QStringLiteral("New List"));
    QVERIFY(!window_->form().menu.mnuFileSave->isEnabled());
    // Row 0 of the box is its heading, so a word's row is its index in the document plus one:
    // words[0] is shown in row 1.
    QCOMPARE(window_->findChild<QComboBox*>("cboWordList")->itemText(0),
             QStringLiteral("List of Words"));

    auto* wordBox = window_->findChild<QLineEdit*>("txtWords");
    // Both words are added with the clue box empty, and the check for messages below makes sure
    // that a missing clue is accepted without a question.
    for (const char* word : {"elephant", "tiger"}) {
        wordBox->setFocus();
        QTest::keyClicks(wordBox, word);
        QTest::mouseClick(window_->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
    }
    QVERIFY(window_->findChild<QWidget*>("MSFlexGridQLW")->isVisible());
    QCOMPARE(window_->statusBar()->findChild<QLabel*>("sbStatusBarText")->text(),
             QStringLiteral("0 out of 2 words"));
    auto* words = window_->findChild<QComboBox*>("cboWordList");
    // The heading and two words. The message check that follows has no clear before it, so a
    // message left by an earlier test would fail it as well.
    QCOMPARE(words->count(), 3);
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messageTexts().join(" | ")));

    // Typing over a word in the list upper-cases it and stores it on the next click, under
    // the rules Add follows: the blank goes.
    words->setCurrentIndex(1);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand to stand for that choice.
    emit words->activated(1);
    words->setFocus();
    words->lineEdit()->selectAll();
    QTest::keyClicks(words, "big cat");
    QCOMPARE(words->currentText(), QStringLiteral("BIG CAT"));
    // Choosing row 2 is what stores the edit, and it must go to the row being left: words[0]
    // changes from ELEPHANT to BIGCAT, not the TIGER of row 2.
    words->setCurrentIndex(2);
    emit words->activated(2);
    QCOMPARE(doc_.list.words[0], QStringLiteral("BIGCAT"));
    QCOMPARE(words->itemText(1), QStringLiteral("BIGCAT"));
}

// The teacher picks a row of the List of Words with the keys, the popup or the mouse: it
// stays chosen in both boxes. A word typed over it is kept when the box is left, under the
// rules of Add; Delete with no word chosen says what to do.
void MainWindowTest::listOfWordsChoosesAndEditsInPlace() {
    window_->start({});
    window_->activateWindow();
    // Keyboard focus needs an active window, and activation arrives through the event loop, so it
    // is waited for.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    dialogs_.messages.clear(); // what start-up had to say is another test's
    auto* wordBox = window_->findChild<QLineEdit*>("txtWords");
    auto* clueBox = window_->findChild<QLineEdit*>("txtClues");
    const QStringList typed{"cat", "a pet", "dog", "barks", "owl", "hoots at night"};
    // The list holds word and clue in turn, hence the step of two: i = 2 adds "dog" with "barks".
    // Words come out in capitals below, clues as they were typed.
    for (int i = 0; i < typed.size(); i += 2) {
        wordBox->setText(typed[i]);
        clueBox->setText(typed[i + 1]);
        QTest::mouseClick(window_->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
    }
    auto* words = window_->findChild<QComboBox*>("cboWordList");
    auto* clues = window_->findChild<QComboBox*>("cboClueList");
    // Gives row and text of the word box, then of the clue box, so one comparison proves that the
    // two still agree.
    const auto shown = [&] {
        // What the change left queued (the other box following, a placement) is handled:
        // nothing may move it back afterwards.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return QStringList{QString::number(words->currentIndex()), words->currentText(),
                           QString::number(clues->currentIndex()), clues->currentText()};
    };

    words->setFocus();
    // Two steps from the heading in row 0 lead to row 2, the second word, and the clue box has to
    // follow.
    QTest::keyClick(words, Qt::Key_Down);
    QTest::keyClick(words, Qt::Key_Down);
    QCOMPARE(shown(), (QStringList{"2", "DOG", "2", "barks"}));

    words->showPopup();
    QAbstractItemView* popup = words->view();
    // The popup opens and closes through the event loop, so its state is polled; a single look
    // could come too early.
    QTRY_VERIFY(popup->isVisible());
    // Moving the highlight in the popup chooses nothing yet; Return does. Row 3 is the third word,
    // OWL.
    popup->setCurrentIndex(popup->model()->index(3, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(shown(), (QStringList{"3", "OWL", "3", "hoots at night"}));

    words->showPopup();
    QTRY_VERIFY(popup->isVisible());
    // Item views take mouse events on their viewport, and visualRect() gives coordinates in it, so
    // the click lands in the middle of row 1.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(1, 0)).center());
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(shown(), (QStringList{"1", "CAT", "1", "a pet"}));

    // Typed over CAT and left with Tab: the word is kept as Add would keep it.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    words->setFocus();
    // The word is stored when the box loses the focus, so Tab proves something only if the box
    // really had it.
    QTRY_COMPARE(QApplication::focusWidget(), words);
    words->lineEdit()->selectAll();
    QTest::keyClicks(words, "bi rd");
    QTest::keyClick(words, Qt::Key_Tab);
    QCOMPARE(doc_.list.words[0], QStringLiteral("BIRD"));
    QCOMPARE(shown(), (QStringList{"1", "BIRD", "1", "a pet"}));
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messageTexts().join(" | ")));

    // A word Add would refuse is refused with Add's message, and the old word stays.
    words->setFocus();
    words->lineEdit()->selectAll();
    QTest::keyClicks(words, "b1rd");
    QTest::keyClick(words, Qt::Key_Tab);
    // No message was recorded up to here, as the check above ensures, so an exact match means one
    // refusal and no second message.
    QCOMPARE(dialogs_.messageTexts(),
             QStringList{"A word may hold only the letters A to Z: \"1\" cannot be typed into "
                         "the puzzle."});
    QCOMPARE(doc_.list.words[0], QStringLiteral("BIRD"));
    // The box is put back as well as the document: the rejected "B1RD" must not stay on show while
    // BIRD is stored.
    QCOMPARE(words->itemText(1), QStringLiteral("BIRD"));

    dialogs_.messages.clear();
    words->setFocus();
    QTest::keyClick(words, Qt::Key_Up);
    // From row 1 one step up reaches the heading, which stands for "no word chosen" in both boxes.
    QCOMPARE(shown(), (QStringList{"0", "List of Words", "0", "List of Clues"}));
    QTest::mouseClick(window_->findChild<QAbstractButton*>("cmdDelete"), Qt::LeftButton);
    QCOMPARE(dialogs_.messageTexts(), QStringList{kChooseWordToDelete});
    // Delete on the heading must leave all three words in place and not take row 0 for a word.
    QCOMPARE(doc_.list.wordCount, 3);
}

void MainWindowTest::closingStoresTheFeedbackState() {
    window_->start({});
    window_->form().menu.mnuViewFeedBack->trigger();
    QVERIFY(!window_->form().menu.mnuViewFeedBack->isChecked());
    window_->close();
    QVariant regValue;
    settings_->readSetting(kSettingsKey, "feedback", regValue);
    QCOMPARE(regValue.toString(), QStringLiteral("False"));
    QVERIFY(!window_->announcer().soundPlayerReady());
}

void MainWindowTest::gridAdapterIsASoundModelThatSpeaksCells() {
    GridModel grid;
    GridTableAdapter adapter(grid);
    QAbstractItemModelTester tester(&adapter,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setRows(2);
    grid.setCols(3);
    const auto square = [](CellKind kind, int number, QChar typed) {
        PuzzleCell made;
        made.kind = kind;
        made.number = number;
        made.typed = typed;
        return made;
    };
    grid.setSquare(0, 0, square(CellKind::Blocked, 0, QChar()));
    grid.setSquare(0, 1, square(CellKind::Numbered, 12, u'A'));
    grid.setSquare(0, 2, square(CellKind::Letter, 0, QChar()));
    grid.setText(1, 0, "C"); // a word search's letter
    grid.removeRow(0);
    grid.setRows(2);
    QCOMPARE(adapter.rowCount(), 2);
    QCOMPARE(adapter.data(adapter.index(0, 0), Qt::AccessibleTextRole).toString(),
             QStringLiteral("C"));
    grid.setSquare(0, 1, square(CellKind::Numbered, 3, u'A'));
    QCOMPARE(adapter.data(adapter.index(0, 1), Qt::AccessibleTextRole).toString(),
             QStringLiteral("3, A"));
}

void MainWindowTest::aboutBoxSpeaksBothTextsInOrder() {
    window_->start({});
    auto* speech = dynamic_cast<testing::FakeSpeech*>(window_->announcer().speech.get());
    QVERIFY(speech);
    // Start-up may have spoken already, and the comparison below expects a single utterance
    // holding both texts.
    speech->spoken.clear();
    // The scripted dialogs record the box as "caption|title|description" and open nothing, so the
    // trigger returns at once.
    window_->form().menu.mnuHelpAbout->trigger();
    const AboutTexts texts = aboutTexts();
    QCOMPARE(dialogs_.aboutBoxes,
             QStringList{texts.caption + "|" + texts.title + "|" + texts.description});
    QCOMPARE(speech->spoken, QStringList{texts.title + "\n" + texts.description});

    // The real box shows the same texts and says them once, on first showing.
    int said = 0;
    AboutDialog about(
        texts.caption, texts.title, texts.description, [&] { ++said; }, window_.get());
    about.show();
    about.hide();
    about.show();
    // The main window has a label called lblTitle too; searching from the dialog finds the
    // dialog's own.
    QCOMPARE(about.findChild<QLabel*>("lblTitle")->text(), texts.title);
    QCOMPARE(about.findChild<QLabel*>("lblDescription")->text(), texts.description);
    QCOMPARE(said, 1);
}

// A feed that never answers: while the check waits, the window shows and says that it
// checks, typing goes on, and Escape ends the check with that reason.
void MainWindowTest::theUpdateCheckLeavesTheKeysFreeAndEscapeCancelsIt() {
    QTcpServer silent;
    // No port is given, so the system picks a free one, which is then written into the feed
    // address. The server accepts the connection but sends nothing, so the check stays waiting.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    settings_->writeSetting(kSettingsKey, "UpdateFeed",
                            QString("https://127.0.0.1:%1/feed").arg(silent.serverPort()), REG_SZ);
    window_->start({});
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* speech = dynamic_cast<testing::FakeSpeech*>(window_->announcer().speech.get());
    speech->spoken.clear();
    dialogs_.messages.clear();
    window_->form().menu.mnuHelpCheckForUpdates->trigger();
    QCOMPARE(window_->statusBar()->currentMessage(), kCheckingForUpdates);
    QCOMPARE(speech->spoken, QStringList{kCheckingForUpdates});
    // Once the connection is there the check is truly under way, and the typing below happens
    // during the wait.
    QTRY_VERIFY(silent.hasPendingConnections());

    auto* words = window_->findChild<QLineEdit*>("txtWords");
    words->setFocus();
    QTRY_VERIFY(words->hasFocus());
    // The keys go to the native window, not straight to the line edit, so they take the route of
    // real typing: the focus decides who gets them, and a check that blocked input would be
    // noticed.
    for (char letter : {'o', 'w', 'l'})
        QTest::keyClick(window_->windowHandle(), letter);
    QCOMPARE(words->text(), QStringLiteral("owl"));
    QVERIFY(dialogs_.messages.isEmpty());

    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    // Looked at without polling: the message has to be there when the key press returns. The text
    // typed so far must survive the Escape.
    QCOMPARE(dialogs_.messageTexts(),
             QStringList{"The check for updates could not be made: it was cancelled."});
    QVERIFY(window_->statusBar()->currentMessage().isEmpty());
    QCOMPARE(words->text(), QStringLiteral("owl"));
}

// A second start with a file: the running window comes forward, asks about its changed
// list, and opens the file; a file that is not there is named, and nothing is lost.
void MainWindowTest::aFileHandedOverIsOpenedAfterTheSaveQuestion() {
    window_->start({});
    auto* wordBox = window_->findChild<QLineEdit*>("txtWords");
    wordBox->setFocus();
    QTest::keyClicks(wordBox, "elephant");
    QTest::mouseClick(window_->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
    QVERIFY(doc_.isModified());

    const QString missing = home_->filePath("gone.qyl");
    dialogs_.messages.clear();
    window_->bringToFront(missing);
    QCOMPARE(dialogs_.messageTexts(),
             QStringList{"The file " + missing + " could not be opened: it does not exist."});
    QCOMPARE(doc_.list.words[0], QStringLiteral("ELEPHANT"));

    const QString path = home_->filePath("animals.qyl");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    WordList list;
    list.words[0] = "CAT";
    list.words[1] = "DOG";
    list.clues[0] = "It purrs";
    list.clues[1] = "It barks";
    list.wordCount = 2;
    QCOMPARE(writePuzzleFile(file, list, {}, kDefaultCipherKey).status,
             PuzzleFileWrite::Status::Ok);
    file.close();
    dialogs_.messages.clear();
    dialogs_.answers = {MessageAnswer::No};
    window_->bringToFront(path);
    QVERIFY(!dialogs_.messages.isEmpty());
    QCOMPARE(dialogs_.messages.first().icon, MessageIcon::Question);
    QCOMPARE(doc_.puzzleFilePath, path);
    QCOMPARE(doc_.list.wordCount, 2);
    QCOMPARE(doc_.list.words[1], QStringLiteral("DOG"));
    QVERIFY(window_->windowTitle().contains(QStringLiteral("animals"), Qt::CaseInsensitive));
}

// The logic asks for the focus by control model, never by a widget's name: the real
// dialogs move it to the widget the window built for that model.
void MainWindowTest::focusAskedForAModelReachesItsWidget() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QtModalDialogs real;
    // The dialogs get a lookup from model to widget and so need no knowledge of widget names.
    // These real dialogs serve this test alone; the window keeps the scripted ones.
    real.setOwner(window_.get(),
                  [this](const QObject& control) { return window_->widgetShowing(control); });
    MainFormModel& form = window_->form();
    // The casts give the list one common element type. Neighbouring entries differ, so each round
    // needs a real move of the focus.
    for (ControlState* model :
         {static_cast<ControlState*>(&form.txtClues), static_cast<ControlState*>(&form.cboWordList),
          static_cast<ControlState*>(&form.txtWords)}) {
        QWidget* widget = window_->widgetShowing(*model);
        QVERIFY(widget);
        QCOMPARE(widget->objectName(), model->objectName());
        real.setFocus(*model);
        QVERIFY2(widget->hasFocus(), qPrintable(model->objectName()));
    }
    // The grid's contents and the grid as a control are two models, but one widget shows both.
    QCOMPARE(window_->widgetShowing(form.grid), window_->widgetShowing(form.gridControl));
    QVERIFY(!window_->widgetShowing(form.lblTitle)); // a label takes no focus
}

// Creates the application object and a single MainWindowTest for the whole run, which is why its
// members carry over between tests. The .moc include is needed because a Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
