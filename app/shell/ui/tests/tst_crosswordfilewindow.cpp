// Standard crossword files on the real window: opened with File > Open, solved by keys on
// the real grid, refused with their reason, and a half-solved puzzle's place given back to
// a new window.
#include "audio/SoundPaths.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "play/WordMatching.h"
#include "shell/KeptPlaces.h"
#include "shell/ui/MainWindow.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace quillory;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(QUILLORY_CROSSWORD_FIXTURES "/") + name;
}

QString queued(const QString& path) {
    return QStringLiteral("QueueFile ") + path;
}

class FocusingDialogs : public testing::ScriptedDialogs {
public:
    QWidget* window = nullptr;
    void setFocus(const QObject& control) override {
        ScriptedDialogs::setFocus(control);
        if (auto* widget = window->findChild<QWidget*>(control.objectName()))
            widget->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

class CrosswordFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theNewspaperCrosswordIsSolvedByKeys();
    void whatAFileCannotDoIsSaid();
    void editListMakesAWordListOfTheAnswers();
    void aRefusedFileLeavesThePuzzleAndTheWindowAnswers_data();
    void aRefusedFileLeavesThePuzzleAndTheWindowAnswers();
    void aHalfSolvedPuzzleIsOfferedBackToANewWindow_data();
    void aHalfSolvedPuzzleIsOfferedBackToANewWindow();

private:
    void makeWindow();
    void open(const QString& path);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeLetters(const QString& letters);
    void goToEntry(const QString& listName, int row);
    void typeList();
    PlaySession& session();
    testing::FakeSoundPlayer& player();
    testing::FakeSpeech& speech();

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<MainWindow> window_;
    PuzzleDocument doc_;
    ShownPuzzle shown_;
    FocusingDialogs dialogs_;
};

void CrosswordFileWindowTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", home_->filePath("state").toLocal8Bit());
    makeWindow();
}

void CrosswordFileWindowTest::makeWindow() {
    window_.reset();
    settings_ = std::make_unique<SettingsStore>(home_->filePath("settings.reg"));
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
}

void CrosswordFileWindowTest::cleanup() {
    window_.reset();
    dialogs_.messages.clear();
    dialogs_.answers.clear();
    dialogs_.fileNames.clear();
}

testing::FakeSoundPlayer& CrosswordFileWindowTest::player() {
    return *dynamic_cast<testing::FakeSoundPlayer*>(window_->announcer().soundPlayer.get());
}

testing::FakeSpeech& CrosswordFileWindowTest::speech() {
    return *dynamic_cast<testing::FakeSpeech*>(window_->announcer().speech.get());
}

PlaySession& CrosswordFileWindowTest::session() {
    return *doc_.crosswordPlay.session();
}

void CrosswordFileWindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
}

void CrosswordFileWindowTest::typeLetters(const QString& letters) {
    for (QChar letter : letters)
        QTest::keyClick(window_->windowHandle(), letter.toLower().toLatin1());
}

void CrosswordFileWindowTest::open(const QString& path) {
    dialogs_.fileNames.push_back(path);
    window_->form().menu.mnuFileOpen->trigger();
    // The view hands the focus to the grid once the events of the open are done.
    QTest::qWait(50);
}

// From the clue's row, Enter jumps to the entry's first square in its direction.
void CrosswordFileWindowTest::goToEntry(const QString& listName, int row) {
    auto* list = window_->findChild<QListView*>(listName);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    press(Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        press(Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), row);
    press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("MSFlexGridQLW"));
}

void CrosswordFileWindowTest::typeList() {
    auto* wordBox = window_->findChild<QLineEdit*>("txtWords");
    auto* clueBox = window_->findChild<QLineEdit*>("txtClues");
    const QList<QPair<QString, QString>> words = {{"KANGAROO", "It hops"},
                                                  {"BEE", "It buzzes"},
                                                  {"PIGEON", "City bird"},
                                                  {"CATERPILLAR", "Becomes a butterfly"},
                                                  {"DEER", "Has antlers"}};
    for (const auto& [word, clue] : words) {
        wordBox->setFocus();
        QTest::keyClicks(wordBox, word);
        clueBox->setFocus();
        QTest::keyClicks(clueBox, clue);
        QTest::mouseClick(window_->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
    }
}

// Every entry of the file is reached from its clue row, heard with its clue, typed and
// checked with Space, until the completion is heard.
void CrosswordFileWindowTest::theNewspaperCrosswordIsSolvedByKeys() {
    open(fixture("newspaper15.puz"));
    QVERIFY2(shown_.view == PuzzleView::Crossword, qPrintable(dialogs_.messageTexts().join("|")));
    const GridModel& grid = window_->form().grid;
    QCOMPARE(grid.rows(), 15);
    QCOMPARE(grid.cols(), 15);
    QVERIFY(!doc_.crosswordSource.title.isEmpty());
    QVERIFY(window_->windowTitle().startsWith(doc_.crosswordSource.title));
    // The file's own first square and number, not a layout of ours.
    QCOMPARE(grid.cell(0, 0).number, 1);
    QVERIFY(grid.cell(0, 6).kind == CellKind::Blocked);

    const Crossword& crossword = session().crossword();
    const int total = crossword.wordCount();
    QCOMPARE(doc_.puzzle.placedCount, total);
    int across = 0;
    int down = 0;
    for (const Entry& entry : crossword.entries()) {
        if (session().isComplete())
            break;
        const bool isAcross = entry.direction == Direction::Across;
        speech().calls.clear();
        goToEntry(isAcross ? "lstWordListDisplay" : "lstClueListDisplay",
                  isAcross ? ++across : ++down);
        // Hear the Pattern says the entry's own clue from the file.
        press(Qt::Key_Space, Qt::ControlModifier);
        QVERIFY2(speech().calls.join('\n').contains(entry.clue),
                 qPrintable(entry.clue + " not heard in: " + speech().calls.join('|')));
        typeLetters(entry.answer);
        press(Qt::Key_Space);
    }
    QVERIFY(session().isComplete());
    const QStringList done = {queued(promptFile("congrats")),
                              queued(promptFile("YouGot")),
                              queued(numberFile(QString::number(total), NumberForm::Continued)),
                              queued(promptFile("OutOf")),
                              queued(numberFile(QString::number(total), NumberForm::Continued)),
                              queued(promptFile("words")),
                              QStringLiteral("PlayFileQueue")};
    const QStringList actions = player().actions();
    QCOMPARE(actions.mid(actions.size() - done.size()), done);
}

// A file without its solution: Space says checking is not available (never right or
// wrong), the word search views say why they are not offered, and Edit List has no answers
// to make a list of.
void CrosswordFileWindowTest::whatAFileCannotDoIsSaid() {
    open(fixture("garden-no-solution.ipuz"));
    QVERIFY2(shown_.view == PuzzleView::Crossword, qPrintable(dialogs_.messageTexts().join("|")));
    const Entry entry = session().crossword().entries().first();
    goToEntry("lstWordListDisplay", 1);
    speech().calls.clear();
    typeLetters(QString(entry.cells.size(), u'E'));
    press(Qt::Key_Space);
    QVERIFY2(speech().calls.join('\n').contains(kCheckingNotAvailable),
             qPrintable(speech().calls.join('|')));
    QVERIFY(!speech().calls.join('\n').contains(kNotRight));
    QVERIFY(session().foundEntries().isEmpty());

    for (QAction* view : {window_->form().menu.mnuViewWordSearch,
                          window_->form().menu.mnuViewWordSearchWithClues}) {
        dialogs_.messages.clear();
        view->trigger();
        QVERIFY(shown_.view == PuzzleView::Crossword);
        QCOMPARE(dialogs_.messages.size(), 1);
        QVERIFY(dialogs_.messageTexts().first().contains("not available"));
    }
    dialogs_.messages.clear();
    window_->form().menu.mnuToolsEditList->trigger();
    QVERIFY(!doc_.editing);
    QVERIFY(dialogs_.messageTexts().value(0).contains("no answers"));
}

// Yes to Edit List's offer: the editor holds the file's answers with their clues, as a new
// list that is not the file.
void CrosswordFileWindowTest::editListMakesAWordListOfTheAnswers() {
    open(fixture("newspaper15.puz"));
    QVERIFY(shown_.view == PuzzleView::Crossword);
    const Entry first = session().crossword().entries().first();
    dialogs_.messages.clear();
    dialogs_.answers = {MessageAnswer::Yes};
    window_->form().menu.mnuToolsEditList->trigger();
    QVERIFY(dialogs_.messageTexts().value(0).contains("word list of its answers"));
    QVERIFY(doc_.editing);
    QVERIFY(!doc_.crosswordSource.standardFile);
    QVERIFY(doc_.puzzleFilePath.isEmpty());
    QCOMPARE(doc_.list.words[0], first.answer);
    QCOMPARE(doc_.list.clues[0], first.clue);
    QVERIFY(doc_.list.wordCount > 60);
}

void CrosswordFileWindowTest::aRefusedFileLeavesThePuzzleAndTheWindowAnswers_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::addRow("rebus") << fixture("rebus.puz") << "rebus";
    QTest::addRow("wrong checksum") << QStringLiteral("flipped.puz") << "checksum";
}

void CrosswordFileWindowTest::aRefusedFileLeavesThePuzzleAndTheWindowAnswers() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    if (!file.startsWith('/')) {
        // One byte of the newspaper crossword's solution flipped: its checksums no longer hold.
        QFile source(fixture("newspaper15.puz"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        bytes[0x34 + 3] = 'Z';
        file = home_->filePath(file);
        QFile flipped(file);
        QVERIFY(flipped.open(QIODevice::WriteOnly));
        flipped.write(bytes);
    }
    open(fixture("garden-v2.ipuz"));
    QVERIFY(shown_.view == PuzzleView::Crossword);
    const QString title = window_->windowTitle();
    const QStringList shape = shapeOf(session().crossword());
    dialogs_.messages.clear();

    open(file);
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messageTexts().first().contains(reason, Qt::CaseInsensitive),
             qPrintable(dialogs_.messageTexts().first()));
    QCOMPARE(window_->windowTitle(), title);
    QCOMPARE(shapeOf(session().crossword()), shape);
    // The window still answers: from the first clue's row to its square, and a letter
    // typed there lands in it.
    goToEntry("lstWordListDisplay", 1);
    const CellPos at = session().cursor();
    QTest::keyClick(window_->windowHandle(), 'q');
    QCOMPARE(session().crossword().cell(at).typed, QChar(u'Q'));
}

void CrosswordFileWindowTest::aHalfSolvedPuzzleIsOfferedBackToANewWindow_data() {
    QTest::addColumn<bool>("list");
    QTest::addRow("a list's crossword") << true;
    QTest::addRow("a .puz crossword") << false;
}

// Two entries typed (the first checked and found), the cursor moved; the window closes and
// a new one opens the same file: going on brings back the grid, the letters, the found
// entry and the cursor, and Start Again clears them.
void CrosswordFileWindowTest::aHalfSolvedPuzzleIsOfferedBackToANewWindow() {
    QFETCH(bool, list);
    QString path = fixture("newspaper15.puz");
    if (list) {
        typeList();
        path = home_->filePath("animals.qyl");
        dialogs_.fileNames.push_back(path);
        window_->form().menu.mnuFileSaveAs->trigger();
        QVERIFY2(QFile::exists(path), qPrintable(dialogs_.messageTexts().join("|")));
    }
    open(path);
    QVERIFY2(shown_.view == PuzzleView::Crossword, qPrintable(dialogs_.messageTexts().join("|")));
    const QStringList rows = keptGridOf(session().crossword()).rows;
    const Entry first = session().crossword().entries().first();
    const QVector<Entry>& entries = session().crossword().entries();
    const Entry second = *std::find_if(entries.begin(), entries.end(), [](const Entry& entry) {
        return entry.direction == Direction::Down;
    });
    goToEntry("lstWordListDisplay", 1);
    typeLetters(first.answer);
    press(Qt::Key_Space);
    goToEntry("lstClueListDisplay", 1);
    typeLetters(second.answer.left(2));
    const SessionSnapshot before = session().snapshot();
    QCOMPARE(before.found.size(), 1);
    QVERIFY(before.typed.size() >= first.answer.size() + 1);

    makeWindow();
    dialogs_.messages.clear();
    dialogs_.answers = {MessageAnswer::Yes};
    open(path);
    QVERIFY(dialogs_.messageTexts().contains(kGoOnQuestion));
    QCOMPARE(keptGridOf(session().crossword()).rows, rows);
    QCOMPARE(session().snapshot(), before);
    const GridModel& grid = window_->form().grid;
    QCOMPARE(grid.row(), before.cursor.row);
    QCOMPARE(grid.col(), before.cursor.col);
    QCOMPARE(grid.cell(first.cells[0].row, first.cells[0].col).letter, first.answer[0]);

    window_->form().menu.mnuToolsStartAgain->trigger();
    QVERIFY(session().snapshot().typed.isEmpty());
    QVERIFY(session().snapshot().found.isEmpty());
    QVERIFY(grid.cell(first.cells[0].row, first.cells[0].col).letter.isNull());
    // Nothing is offered once the place is cleared.
    makeWindow();
    dialogs_.messages.clear();
    open(path);
    QVERIFY(!dialogs_.messageTexts().contains(kGoOnQuestion));
    QVERIFY(session().snapshot().typed.isEmpty());
}

QTEST_MAIN(CrosswordFileWindowTest)
#include "tst_crosswordfilewindow.moc"
