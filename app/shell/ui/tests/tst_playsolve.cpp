// Whole puzzles solved from the keyboard on the real window: the keys go to the window
// as the system delivers them, the grid and the lists are the real widgets, the sound
// player records what it is asked to play.
#include "audio/SoundPaths.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "play/Progress.h"
#include "shell/ui/MainWindow.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

const QList<QPair<QString, QString>> kWords = {{"KANGAROO", "It hops"},
                                               {"BEE", "It buzzes"},
                                               {"PIGEON", "City bird"},
                                               {"CATERPILLAR", "Becomes a butterfly"},
                                               {"DEER", "Has antlers"}};

// Spells one queued file the way the fake player's actions() lists it, so that completion() can be
// compared as plain text.
QString queued(const QString& path) {
    return QStringLiteral("QueueFile ") + path;
}

// Scripted answers, but a focus request moves the focus as the window's own dialogs do.
class FocusingDialogs : public testing::ScriptedDialogs {
public:
    // Set by init() between building the window and start(), because setFocus() searches for its
    // controls under it.
    QWidget* window = nullptr;
    void setFocus(const QObject& control) override {
        ScriptedDialogs::setFocus(control);
        // The control arrives as a const QObject, which cannot be given the focus, so the widget
        // is looked up again by its object name. If no widget has that name, the focus stays where
        // it is.
        if (auto* widget = window->findChild<QWidget*>(control.objectName()))
            widget->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

class PlaySolveTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aCrosswordIsSolvedFromTheKeyboard();
    void aWordSearchIsSolvedFromTheKeyboard();

private:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeList();
    void solveEntry(const QString& listName, int row, const QString& answer);
    void moveTo(int row, int col);
    QStringList completion() const;
    testing::FakeSoundPlayer& player();
    QString statusText() const;

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<MainWindow> window_;
    PuzzleDocument doc_;
    ShownPuzzle shown_;
    FocusingDialogs dialogs_;
};

void PlaySolveTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    settings_ = std::make_unique<SettingsStore>(home_->filePath("settings.reg"));
    // The same test object runs both tests, so the solved puzzle of the first must not reach the
    // window of the second.
    doc_ = PuzzleDocument{};
    shown_ = ShownPuzzle{};
    window_ = std::make_unique<MainWindow>(
        doc_, shown_, *settings_, dialogs_,
        AudioFactory{[] { return std::make_unique<testing::FakeSoundPlayer>(); },
                     [] { return std::make_unique<testing::FakeSpeech>(); }});
    dialogs_.window = window_.get();
    window_->start({});
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Both tests start from the same typed list. A failed check inside typeList() leaves only that
    // helper, but still marks the test as failed.
    typeList();
}

void PlaySolveTest::cleanup() {
    // Ends the window before doc_, shown_ and dialogs_, which are declared later and would
    // otherwise be destroyed first while it still refers to them.
    window_.reset();
}

testing::FakeSoundPlayer& PlaySolveTest::player() {
    // The cast holds because the factory in init() makes nothing but FakeSoundPlayer. The window
    // owns the player, so the reference must not be kept beyond cleanup().
    return *dynamic_cast<testing::FakeSoundPlayer*>(window_->announcer().soundPlayer.get());
}

void PlaySolveTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Sent to the window handle and not to a widget, so Qt matches shortcuts first and then passes
    // the key to whichever widget has the focus.
    QTest::keyClick(window_->windowHandle(), key, modifiers);
}

QString PlaySolveTest::statusText() const {
    return window_->statusBar()->findChild<QLabel*>("sbStatusBarText")->text();
}

void PlaySolveTest::typeList() {
    auto* wordBox = window_->findChild<QLineEdit*>("txtWords");
    auto* clueBox = window_->findChild<QLineEdit*>("txtClues");
    for (const auto& [word, clue] : kWords) {
        wordBox->setFocus();
        QTest::keyClicks(wordBox, word);
        clueBox->setFocus();
        QTest::keyClicks(clueBox, clue);
        QTest::mouseClick(window_->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
    }
    QCOMPARE(doc_.list.wordCount, kWords.size());
}

QStringList PlaySolveTest::completion() const {
    // Read at the time of the call, so this is of use only once a puzzle has been placed. The
    // total stands in both number positions because every word is found by then: with 5 placed,
    // the queue says 5 out of 5 words.
    const QString total = QString::number(doc_.puzzle.placedCount);
    return {queued(promptFile("congrats")),
            queued(promptFile("YouGot")),
            queued(numberFile(total, NumberForm::Continued)),
            queued(promptFile("OutOf")),
            queued(numberFile(total, NumberForm::Continued)),
            queued(promptFile("words")),
            QStringLiteral("PlayFileQueue")};
}

// From the clue's row: Enter jumps to the entry's first cell in its direction, the
// letters are typed and Space checks the entry.
void PlaySolveTest::solveEntry(const QString& listName, int row, const QString& answer) {
    auto* list = window_->findChild<QListView*>(listName);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // Home gives a known start, so row presses of Down land on that row: for row 2, Home, Down,
    // Down.
    press(Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        press(Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), row);
    press(Qt::Key_Return);
    // Waits for the jump to arrive in the grid; letters typed sooner would go to the list.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("MSFlexGridQLW"));
    // Typed in lower case without Shift, as a student would: K is sent as k. toLatin1() limits the
    // answers to Latin-1 letters.
    for (QChar letter : answer)
        QTest::keyClick(window_->windowHandle(), letter.toLower().toLatin1());
    press(Qt::Key_Space);
}

void PlaySolveTest::aCrosswordIsSolvedFromTheKeyboard() {
    window_->form().menu.mnuViewCrossWord->trigger();
    QVERIFY2(shown_.view == PuzzleView::Crossword, qPrintable(dialogs_.messageTexts().join(" | ")));
    const int placed = doc_.puzzle.placedCount;
    QCOMPARE(statusText(), QStringLiteral("0 out of %1 words").arg(placed));
    // F6 says the status line.
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    grid->setFocus();
    player().calls.clear();
    press(Qt::Key_F6);
    QCOMPARE(player().queuedFiles().value(1), promptFile("OutOf"));

    const Puzzle& puzzle = doc_.puzzle;
    for (int row = 1; row < puzzle.acrossDisplayAnswers.size(); ++row)
        solveEntry("lstWordListDisplay", row, puzzle.acrossDisplayAnswers[row]);
    const PlaySession& session = *doc_.crosswordPlay.session();
    for (int row = 1; row < puzzle.downDisplayAnswers.size() && !session.isComplete(); ++row)
        solveEntry("lstClueListDisplay", row, puzzle.downDisplayAnswers[row]);
    QVERIFY(session.isComplete());
    QCOMPARE(session.foundCount(), placed);
    QVERIFY(statusText().startsWith(QStringLiteral("%1 out of %1 words").arg(placed)));
    const QStringList actions = player().actions();
    QCOMPARE(actions.mid(actions.size() - completion().size()), completion());
    // Regenerate now asks before it throws the solved puzzle away; No keeps it.
    dialogs_.answers = {MessageAnswer::No};
    press(Qt::Key_F11);
    QCOMPARE(dialogs_.messageTexts().last(), kRegenerateQuestion);
    QCOMPARE(session.foundCount(), placed);
}

// The cursor goes to the word's first cell with the arrow keys, Shift and the arrows
// select the word, Space checks it.
void PlaySolveTest::aWordSearchIsSolvedFromTheKeyboard() {
    window_->form().menu.mnuViewWordSearch->trigger();
    QVERIFY(shown_.view == PuzzleView::WordSearch);
    const GridModel& grid = window_->form().grid;
    auto* view = window_->findChild<QTableView*>("MSFlexGridQLW");
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    const int placed = doc_.puzzle.placedCount;
    for (int i = 0; i < placed; ++i) {
        const QString word = doc_.puzzle.placedWords[i];
        bool done = false;
        for (int r = 0; r < grid.rows() && !done; ++r) {
            for (int c = shown_.firstGridCol; c < grid.cols() && !done; ++c) {
                // Each square is tried across first, then down. BEE from row 2, column 3 is read
                // from columns 3, 4 and 5, then from rows 2, 3 and 4.
                for (bool down : {false, true}) {
                    QString run;
                    for (int k = 0; k < word.size(); ++k)
                        run += grid.text(r + (down ? k : 0), c + (down ? 0 : k));
                    // The loop over directions does not look at done itself, so without this test
                    // a word matching both ways from one square would be selected twice.
                    if (run != word || done)
                        continue;
                    moveTo(r, c);
                    // Starts at 1 because the cursor's own square already belongs to the
                    // selection: BEE takes two steps.
                    for (int k = 1; k < word.size(); ++k)
                        press(down ? Qt::Key_Down : Qt::Key_Right, Qt::ShiftModifier);
                    // The copied text separates cells with tabs and carriage returns; without them
                    // it must spell the word exactly, which proves the selection before Space
                    // checks it.
                    QCOMPARE(grid.clipboardText().remove('\t').remove('\r'), word);
                    press(Qt::Key_Space);
                    done = true;
                }
            }
        }
        QVERIFY2(done, qPrintable(word));
    }
    QVERIFY(doc_.play.puzzleComplete);
    QCOMPARE(statusText(), QStringLiteral("%1 out of %1 words").arg(placed));
    // The list holds one row more than there are words, so six for five.
    QCOMPARE(window_->form().downList.count(), placed + 1);
    const QStringList actions = player().actions();
    QCOMPARE(actions.mid(actions.size() - completion().size()), completion());
    // The selection steps were heard in the second voice.
    QVERIFY(player().queuedFiles().contains(
        letterFile(QString::number(doc_.puzzle.placedWords[0].back().unicode(), 16).toUpper(),
                   LetterVoice::Second)));
}

void PlaySolveTest::moveTo(int row, int col) {
    const GridModel& grid = window_->form().grid;
    // Goes to the right row first, then along it, reading the cursor again after each key.
    while (grid.row() != row || grid.col() != col) {
        // Packs the position into one number, row 3 and column 7 giving 307. Positions stay
        // distinct while columns are below 100.
        const int before = grid.row() * 100 + grid.col();
        if (grid.row() < row)
            press(Qt::Key_Down);
        else if (grid.row() > row)
            press(Qt::Key_Up);
        else if (grid.col() < col)
            press(Qt::Key_Right);
        else
            press(Qt::Key_Left);
        // A key that leaves the cursor where it was fails the test here; otherwise the loop would
        // never end.
        QVERIFY(grid.row() * 100 + grid.col() != before);
    }
}

QTEST_MAIN(PlaySolveTest)
#include "tst_playsolve.moc"
