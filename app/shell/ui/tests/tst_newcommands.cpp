// The sample lists, the pattern keys and the print preview on the real window, the keys
// pressed as the system delivers them: the samples open from their menu, the pattern and
// the crossing are heard from the grid, and the print preview opens and closes from the
// keyboard with every control named for a screen reader.
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/QtModalDialogs.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quillory;

namespace {

// Scripted answers, but the print preview is the real one.
class PreviewingDialogs : public testing::ScriptedDialogs {
public:
    // Its owner is the main window, which itself takes these dialogs in its constructor, so init()
    // can set the owner only afterwards.
    QtModalDialogs real;
    void showPrintPreview(const QString& title,
                          const std::function<void(QPrinter&)>& paint) override {
        // The base class keeps the record; the preview test later counts exactly one entry in
        // previews.
        ScriptedDialogs::showPrintPreview(title, paint);
        // Does not return until the preview is closed, so a test must have something waiting to
        // close it before it presses the key.
        real.printPreview(title, paint);
    }
};

} // namespace

class NewCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sampleMenuOpensEachList();
    void patternAndCrossingKeysSpeakFromTheGrid();
    void previewOpensAndClosesFromTheKeyboard();

private:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<MainWindow> window_;
    PuzzleDocument doc_;
    ShownPuzzle shown_;
    PreviewingDialogs dialogs_;
    testing::FakeSpeech* speech_ = nullptr;
};

void NewCommandsTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    settings_ = std::make_unique<SettingsStore>(home_->filePath("settings.reg"));
    settings_->writeSetting(kSettingsKey, "SelfVoice", "True", REG_SZ);
    // One test object serves every test function, so what the last one left in these members is
    // wiped before a new window gets them.
    doc_ = PuzzleDocument{};
    shown_ = ShownPuzzle{};
    window_ = std::make_unique<MainWindow>(
        doc_, shown_, *settings_, dialogs_,
        AudioFactory{[] { return std::make_unique<testing::FakeSoundPlayer>(); },
                     [this] {
                         auto speech = std::make_unique<testing::FakeSpeech>();
                         // The window takes ownership of the fake; this plain pointer only reads
                         // what was spoken. It is good while window_ lives, and init() sets it
                         // anew for each test.
                         speech_ = speech.get();
                         return speech;
                     }});
    // Answers false at once, whatever runs on the machine, and is in place before start() so that
    // start-up already gets this answer.
    window_->setScreenReaderProbe([](QObject*, std::function<void(bool)> done) { done(false); });
    dialogs_.real.setOwner(window_.get());
    window_->start({});
    window_->activateWindow();
    // press() sends its keys to the focus window, so there has to be one before a test begins.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* wordBox = window_->findChild<QLineEdit*>("txtWords");
    auto* clueBox = window_->findChild<QLineEdit*>("txtClues");
    for (const auto& [word, clue] :
         {std::pair{"TIGER", "Big striped cat"}, std::pair{"OTTER", "Swims on its back"},
          std::pair{"EMU", "Bird that cannot fly"}}) {
        wordBox->setFocus();
        QTest::keyClicks(wordBox, word);
        clueBox->setFocus();
        QTest::keyClicks(clueBox, clue);
        QTest::mouseClick(window_->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
    }
    window_->form().menu.mnuViewCrossWord->trigger();
    QVERIFY(shown_.view == PuzzleView::Crossword);
    // What start-up said (the sound folders of a build tree are empty) is not the keys'.
    dialogs_.messages.clear();
}

void NewCommandsTest::cleanup() {
    // doc_, shown_ and dialogs_ are declared after window_ and so would be destroyed before it.
    // Resetting it here ends the window while the objects it works on still exist.
    window_.reset();
}

void NewCommandsTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWindow(), key, modifiers);
}

void NewCommandsTest::sampleMenuOpensEachList() {
    auto* samples = window_->findChild<QMenu*>("mnuFileOpenSample");
    QVERIFY(samples);
    QStringList names;
    for (QAction* item : samples->actions())
        names << item->text();
    QCOMPARE(names, (QStringList{"Animals", "Body", "Countries", "Food", "Space", "Weather"}));
    auto* file = window_->findChild<QMenu*>("mnuFile");
    const QList<QAction*> items = file->actions();
    // A submenu stands in its parent's actions() as its menuAction(). With Open at index 1, the
    // samples have to be at index 2.
    QCOMPARE(items.indexOf(samples->menuAction()),
             items.indexOf(window_->form().menu.mnuFileOpen) + 1);
    samples->actions()[3]->trigger();
    QCOMPARE(doc_.category(), QString("Food"));
    // Exactly 17 also shows that the sample replaced the three words typed in init(); added to
    // them it would make 20.
    QCOMPARE(doc_.list.wordCount, 17);
    QVERIFY(shown_.view == PuzzleView::Crossword);
    QCOMPARE(window_->windowTitle(), QString("Food - Crossword - Quillory"));
}

void NewCommandsTest::patternAndCrossingKeysSpeakFromTheGrid() {
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    // To the first square of 1 across, which TIGER, OTTER or EMU starts.
    GridModel& model = window_->form().grid;
    int row = -1;
    int col = -1;
    for (int r = 0; r < model.rows() && row < 0; ++r)
        for (int c = shown_.firstGridCol; c < model.cols() && row < 0; ++c)
            if (model.cell(r, c).kind == CellKind::Numbered && model.cell(r, c).number == 1)
                row = r, col = c;
    QVERIFY(row >= 0);
    model.setCursor(row, col);
    const bool down = doc_.puzzle.acrossWords.value(1).isEmpty();
    doc_.crosswordPlay.session()->setDirection(down ? Direction::Down : Direction::Across);
    speech_->spoken.clear();
    press(Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(speech_->spoken.size(), 1);
    const QString word = down ? doc_.puzzle.downWords[1] : doc_.puzzle.acrossWords[1];
    QVERIFY2(speech_->spoken[0].startsWith(down ? "1 down, " : "1 across, "),
             qPrintable(speech_->spoken[0]));
    QVERIFY2(speech_->spoken[0].contains(QString::number(word.size()) + " letters: blank"),
             qPrintable(speech_->spoken[0]));
    press(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(speech_->spoken.size(), 2);
    QVERIFY(speech_->spoken[1].startsWith("Crossing: ") ||
            speech_->spoken[1] == "No other word crosses this square.");
    // Neither key is taken for Space, which checks the word.
    QCOMPARE(doc_.play.foundCount, 0);
    QCOMPARE(dialogs_.messageTexts(), QStringList());
}

void NewCommandsTest::previewOpensAndClosesFromTheKeyboard() {
    // Filled in by the timer's lambda and checked after press() returns, since a QVERIFY inside
    // the lambda would leave only the lambda.
    QStringList unnamed;
    QStringList reached;
    bool opened = false;
    // The preview is looked for until it is up: the key's command is still running then.
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before any key is sent, so that events handled during the clicks below cannot
        // start a second pass.
        poll.stop();
        opened = true;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            // Collects visible controls that Tab can reach but that have no accessible name,
            // leaving scroll bars out. Each is noted as class/parent class to make the failure
            // text useful.
            if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) &&
                widget->accessibleName().isEmpty() && !widget->inherits("QScrollBar"))
                unnamed << QString(widget->metaObject()->className()) + "/" +
                               widget->parentWidget()->metaObject()->className();
        }
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
            // An empty name is recorded as well; the check for QString() at the end finds it.
            if (QWidget* focus = QApplication::focusWidget())
                reached << focus->accessibleName();
        }
        // Closing the preview is what lets press() below return.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    poll.start();
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // Without this, a preview that never came up would leave unnamed empty and pass that check.
    QVERIFY(opened);
    QCOMPARE(dialogs_.previews.size(), 1);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QVERIFY(!reached.isEmpty());
    QVERIFY2(!reached.contains(QString()), qPrintable(reached.join(", ")));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(window_->isActiveWindow());
}

QTEST_MAIN(NewCommandsTest)
#include "tst_newcommands.moc"
