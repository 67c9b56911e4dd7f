// Who reads the grid: the stored choice, the question asked once when a screen reader is
// found running, and the Tools menu item that changes it.
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "shell/a11y/ScreenReaderChoice.h"
#include "testing/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

struct Fixture {
    QTemporaryDir home;
    SettingsStore settings{home.filePath("settings.reg")};
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    ScreenReaderChoice choice{form, settings, dialogs, audio};
    int probes = 0;

    // A probe that answers later, from the event loop, as the real one does.
    ScreenReaderProbe probe(bool running) {
        return [this, running](QObject* context, std::function<void(bool)> done) {
            ++probes;
            QMetaObject::invokeMethod(
                context, [done, running] { done(running); }, Qt::QueuedConnection);
        };
    }
    QString stored() const {
        QVariant value;
        settings.readSetting(kSettingsKey, settings::kScreenReaderReadsGrid.name, value);
        return value.toString();
    }
};

} // namespace

class ScreenReaderChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void menuItemSwitchesAndIsHeard();
    void questionRestsTheGridKeys();
};

void ScreenReaderChoiceTest::startUp_data() {
    QTest::addColumn<QString>("stored"); // "" when never stored
    QTest::addColumn<bool>("readerRunning");
    QTest::addColumn<int>("answer"); // MessageAnswer, when asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("readerReadsGrid");
    QTest::addColumn<QString>("storedAfter");

    const int yes = int(MessageAnswer::Yes), no = int(MessageAnswer::No);
    QTest::addRow("first run, reader running, yes") << "" << true << yes << true << true << "True";
    QTest::addRow("first run, reader running, no") << "" << true << no << true << false << "False";
    QTest::addRow("first run, no reader") << "" << false << yes << false << false << "";
    QTest::addRow("stored on, never asked") << "True" << true << no << false << true << "True";
    QTest::addRow("stored off, never asked") << "False" << true << yes << false << false << "False";
    QTest::addRow("stored nonsense counts as never")
        << "maybe" << true << yes << true << true << "True";
}

void ScreenReaderChoiceTest::startUp() {
    QFETCH(QString, stored);
    QFETCH(bool, readerRunning);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, readerReadsGrid);
    QFETCH(QString, storedAfter);

    Fixture f;
    if (!stored.isEmpty())
        f.settings.writeSetting(kSettingsKey, settings::kScreenReaderReadsGrid.name, stored,
                                REG_SZ);
    f.dialogs.answers.push_back(MessageAnswer(answer));
    QObject context;
    f.choice.start(&context, f.probe(readerRunning));
    // Nothing is asked before the answer arrives: start-up does not wait for the bus.
    QVERIFY(f.dialogs.messages.isEmpty());
    QCoreApplication::processEvents();

    QCOMPARE(f.dialogs.messages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.dialogs.messages[0].text, kScreenReaderQuestion);
        QCOMPARE(f.dialogs.messages[0].buttons, MessageButtons::YesNo);
        QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Question);
    }
    QCOMPARE(f.audio.screenReaderReadsGrid, readerReadsGrid);
    QCOMPARE(f.form.menu.mnuToolsScreenReaderGrid->isChecked(), readerReadsGrid);
    QCOMPARE(f.stored(), storedAfter);
}

void ScreenReaderChoiceTest::menuItemSwitchesAndIsHeard() {
    Fixture f;
    auto player = std::make_shared<testing::FakeSoundPlayer>();
    auto speech = std::make_shared<testing::FakeSpeech>();
    f.audio.soundPlayer = player;
    f.audio.speech = speech;
    f.audio.selfVoicing = true;
    QObject context;
    f.choice.start(&context, f.probe(false));
    QCoreApplication::processEvents();

    f.choice.toggleScreenReaderReadsGrid();
    QVERIFY(f.audio.screenReaderReadsGrid);
    QVERIFY(f.form.menu.mnuToolsScreenReaderGrid->isChecked());
    QCOMPARE(f.stored(), QStringLiteral("True"));
    f.choice.toggleScreenReaderReadsGrid();
    QVERIFY(!f.audio.screenReaderReadsGrid);
    QVERIFY(!f.form.menu.mnuToolsScreenReaderGrid->isChecked());
    QCOMPARE(f.stored(), QStringLiteral("False"));

    QStringList played;
    for (const QString& call : player->calls)
        if (call.startsWith(QLatin1String("PlayFile ")))
            played << call.section(u'/', -1);
    QCOMPARE(played, QStringList({"on.wav", "off.wav"}));
    // Handing the grid to the screen reader first stops what the program's voice still had
    // to say.
    QCOMPARE(speech->calls, QStringList({"endSpeech", "speakText " + kScreenReaderReadsGrid,
                                         "speakText " + kProgramReadsGrid}));
}

// While the question is open the grid's key filter must not act, and afterwards it acts
// again only if the grid had the focus.
void ScreenReaderChoiceTest::questionRestsTheGridKeys() {
    Fixture f;
    bool activeWhileAsked = true;
    struct Watching : testing::ScriptedDialogs {
        bool* seen = nullptr;
        MessageAnswer showMessageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                                     const QString& title) override {
            *seen = keyHook().active();
            return ScriptedDialogs::showMessageBox(text, buttons, icon, title);
        }
    } dialogs;
    dialogs.keyHook().setGridFocused(true);
    dialogs.seen = &activeWhileAsked;
    ScreenReaderChoice choice(f.form, f.settings, dialogs, f.audio);
    QObject context;
    choice.start(&context, f.probe(true));
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(!activeWhileAsked);
    QVERIFY(dialogs.keyHook().active());
}

QTEST_MAIN(ScreenReaderChoiceTest)
#include "tst_screenreaderchoice.moc"
