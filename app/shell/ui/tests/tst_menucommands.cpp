// Every command of the menu bar, in every mode the editor can be in, either changes what
// the program holds or shows or says something: a blind user takes silence for success.
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "shell/ui/MainWindow.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

// One started window in a given mode, with recording stand-ins for sound and speech.
struct Session {
    Session(const QString& home, bool selfVoicing, bool speechStarts)
        : settingsPath(home + "/settings.reg"), settings(settingsPath) {
        settings.writeSetting(kSettingsKey, "SelfVoice", selfVoicing ? "True" : "False", REG_SZ);
        AudioFactory audio{[this] {
                               auto fake = std::make_unique<testing::FakeSoundPlayer>();
                               player = fake.get();
                               return fake;
                           },
                           [this, speechStarts] {
                               auto fake = std::make_unique<testing::FakeSpeech>();
                               if (!speechStarts)
                                   fake->startFailure =
                                       RuntimeError::of(kErrComponentUnavailable, "no voice");
                               speech = fake.get();
                               return fake;
                           }};
        window = std::make_unique<MainWindow>(doc, shown, settings, dialogs, std::move(audio));
        // No screen reader here, whatever the machine runs.
        window->setScreenReaderProbe([](QObject*, std::function<void(bool)> done) { done(false); });
        window->show();
        window->start({});
        dialogs.messages.clear();
    }

    void add(const QString& word, const QString& clue) {
        window->form().txtWords.setText(word);
        window->form().txtClues.setText(clue);
        window->findChild<QAbstractButton*>("cmdAdd")->click();
    }

    // What the user could notice: what is shown, and what is heard. Calls that make no
    // sound (a queue asked about or emptied, speech while self-voicing is off) and what
    // the program only keeps (settings, flags) do not count.
    QStringList seen() const {
        QStringList lines{
            QString::number(dialogs.messages.size()),
            // A file dialog, a print dialog or an input box shown is something the user noticed.
            QString::number(dialogs.fileRequests.size()),
            QString::number(dialogs.printRequests),
            dialogs.previews.join(u','),
            dialogs.prompts.join(u','),
            dialogs.focusRequests.join(u','),
            dialogs.aboutBoxes.join(u','),
            QString::number(dialogs.openedWithDesktop.size()),
            speech && window->announcer().speech ? speech->spoken.join(u',') : QString(),
            speech && window->announcer().speech
                ? QString::number(speech->calls.count(QStringLiteral("speechSettingsDialog")))
                : QString(),
            player && window->announcer().soundPlayer ? heard(*player).join(u',') : QString(),
            QString::number(window->isVisible()),
            window->windowTitle(),
            window->form().sbStatusBar.text(),
            QString::number(window->form().sbStatusBar.isVisible()),
            QStringList(doc.list.words.begin(), doc.list.words.begin() + doc.list.wordCount)
                .join(u','),
            QStringList(doc.list.clues.begin(), doc.list.clues.begin() + doc.list.wordCount)
                .join(u','),
            gridText(),
            QString::number(window->form().cmdAdd.fontSize()),
        };
        for (QAction* action : window->form().menu.commands())
            lines << QStringLiteral("%1 %2%3%4")
                         .arg(action->objectName())
                         .arg(action->isVisible())
                         .arg(action->isEnabled())
                         .arg(action->isChecked());
        return lines;
    }

    // The files that reached the speaker: played at once, or queued and then started.
    static QStringList heard(const testing::FakeSoundPlayer& player) {
        QStringList heard;
        QStringList waiting;
        for (const QString& call : player.calls) {
            if (call.startsWith(QLatin1String("QueueFile ")))
                waiting << call.mid(10);
            else if (call == QLatin1String("EmptyFileQueue"))
                waiting.clear();
            else if (call == QLatin1String("PlayFileQueue"))
                heard << std::exchange(waiting, {});
            else if (call.startsWith(QLatin1String("PlayFile ")))
                heard << call.mid(9);
        }
        return heard;
    }

    QString gridText() const {
        const GridModel& grid = window->form().grid;
        QStringList cells;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                cells << grid.text(r, c);
        return QString::number(window->form().gridControl.isVisible()) + cells.join(u',');
    }

    QString settingsPath;
    SettingsStore settings;
    PuzzleDocument doc;
    ShownPuzzle shown;
    testing::ScriptedDialogs dialogs;
    testing::FakeSoundPlayer* player = nullptr;
    testing::FakeSpeech* speech = nullptr;
    std::unique_ptr<MainWindow> window;
};

} // namespace

class MenuCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void noCommandIsSilent_data();
    void noCommandIsSilent();
};

void MenuCommandsTest::noCommandIsSilent_data() {
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("clues");
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<bool>("speechStarts");
    QTest::addRow("new list") << 0 << false << true << true;
    QTest::addRow("list with clues") << 3 << true << true << true;
    QTest::addRow("list without clues") << 3 << false << true << true;
    QTest::addRow("self-voicing off") << 2 << true << false << true;
    QTest::addRow("no speech engine") << 2 << true << true << false;
}

void MenuCommandsTest::noCommandIsSilent() {
    QFETCH(int, words);
    QFETCH(bool, clues);
    QFETCH(bool, selfVoicing);
    QFETCH(bool, speechStarts);
    const QStringList list = {"cat", "emu", "hen"};
    const int commandCount = static_cast<int>(MainMenu().commands().size());
    QCOMPARE(commandCount, 41);
    int triggered = 0;
    for (int command = 0; command < commandCount; ++command) {
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        Session session(home.path(), selfVoicing, speechStarts);
        for (int i = 0; i < words; ++i)
            session.add(list[i], clues ? "clue " + list[i] : QString());
        session.dialogs.messages.clear();
        QAction* action = session.window->form().menu.commands()[command];
        // A command that cannot be chosen in this mode is greyed out or hidden, which a
        // screen reader says.
        if (!action->isEnabled() || !action->isVisible())
            continue;
        const QStringList before = session.seen();
        action->trigger();
        QVERIFY2(session.seen() != before,
                 qPrintable(action->objectName() + " did nothing the user could notice"));
        ++triggered;
    }
    QVERIFY(triggered >= 15);
}

QTEST_MAIN(MenuCommandsTest)
#include "tst_menucommands.moc"
