// The app below its window, driven with no window at all: its commands and its closing
// run the same way as with the window on screen.
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "play/Progress.h"
#include "shell/GridKeys.h"
#include "shell/PuzzleApp.h"
#include "testing/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

// Stands in for the window: closing the forms closes the window, which tells the app
// again, as the real window's close event does.
class NoWindow : public AppWindow {
public:
    void scaleForm() override {}
    bool closeAllForms(bool) override {
        ++formsClosed;
        app->closeRequested();
        return true;
    }
    PuzzleApp* app = nullptr;
    int formsClosed = 0;
};

struct Session {
    Session() : settings(home.filePath("settings.reg")) {
        AudioFactory audio{[] { return std::make_unique<testing::FakeSoundPlayer>(); },
                           [] { return std::make_unique<testing::FakeSpeech>(); }};
        app = std::make_unique<PuzzleApp>(doc, shown, settings, dialogs, std::move(audio), window);
        window.app = app.get();
        app->setScreenReaderProbe([](QObject*, std::function<void(bool)> done) { done(false); });
        app->startBeforeWindow({});
        app->initializeWindow();
        for (const char* word : {"KANGAROO", "BEE", "PIGEON", "CATERPILLAR", "DEER"}) {
            app->form().txtWords.setText(word);
            app->form().txtClues.setText(QStringLiteral("clue of ") + word);
            app->editor().onAddClicked();
        }
        dialogs.messages.clear();
    }

    // Every square's text, row by row.
    QStringList squares() const {
        QStringList texts;
        const GridModel& grid = app->form().grid;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = shown.firstGridCol; c < grid.cols(); ++c)
                texts.append(grid.text(r, c));
        return texts;
    }

    // Types `letter` into the first square of the grid that takes it.
    void typeSomewhere(const QString& letter) {
        GridModel& grid = app->form().grid;
        const QStringList before = squares();
        for (int r = 0; r < grid.rows() && squares() == before; ++r) {
            for (int c = shown.firstGridCol; c < grid.cols() && squares() == before; ++c) {
                grid.setCursor(r, c);
                playGridKey(app->gridPlay(), {Qt::Key(letter[0].unicode()), {}, letter, false});
            }
        }
    }

    QTemporaryDir home;
    SettingsStore settings;
    PuzzleDocument doc;
    ShownPuzzle shown;
    testing::ScriptedDialogs dialogs;
    NoWindow window;
    std::unique_ptr<PuzzleApp> app;
};

} // namespace

class PuzzleAppTest : public QObject {
    Q_OBJECT
private slots:
    void regeneratingAsksBeforeTheTypedLettersAreLost();
    void closingAsksToSaveOnceThoughTheWindowClosesAgain();
};

void PuzzleAppTest::regeneratingAsksBeforeTheTypedLettersAreLost() {
    Session s;
    s.app->form().menu.mnuViewCrossWord->trigger();
    s.app->gridPlay().gotFocus();
    s.typeSomewhere(QStringLiteral("Q"));
    const QStringList typed = s.squares();
    QVERIFY(typed.join(u',').contains(u'Q'));
    s.dialogs.messages.clear();

    s.dialogs.answers = {MessageAnswer::No};
    s.app->form().menu.mnuToolsRegenPuzzle->trigger();
    QCOMPARE(s.dialogs.messageTexts(), QStringList{kRegenerateQuestion});
    QCOMPARE(s.squares(), typed);

    s.dialogs.answers = {MessageAnswer::Yes};
    s.app->form().menu.mnuToolsRegenPuzzle->trigger();
    QCOMPARE(s.dialogs.messageTexts(), (QStringList{kRegenerateQuestion, kRegenerateQuestion}));
    QVERIFY(!s.squares().isEmpty());
    QVERIFY(!s.squares().join(u',').contains(u'Q'));
}

// The save question comes once, and the forms are closed once, however often the window
// reports that it is closing.
void PuzzleAppTest::closingAsksToSaveOnceThoughTheWindowClosesAgain() {
    Session s;
    s.dialogs.answers = {MessageAnswer::No};
    s.app->closeRequested();
    s.app->closeRequested();
    QCOMPARE(s.dialogs.messageTexts(),
             QStringList{QStringLiteral("Your word list has been modified.  Would you like to save "
                                        "these changes?")});
    QCOMPARE(s.window.formsClosed, 1);
}

QTEST_MAIN(PuzzleAppTest)
#include "tst_puzzleapp.moc"
