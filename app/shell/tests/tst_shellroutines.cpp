#include "audio/SoundPlayer.h"
#include "audio/Speech.h"
#include "platform/AppPaths.h"
#include "shell/ShellRoutines.h"
#include "testing/CallDeadline.h"
#include "testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quillory;

namespace {

// Everything start-up and shutdown do, in the order they did it.
struct CallLog {
    // One list takes the entries of the services, the player and the speech, so that their order
    // across components can be compared as a whole.
    QStringList calls;
    // What the speech component calls once it finds it cannot speak after all.
    Speech::UnavailableReport loseSpeech;
};

class LoggingServices : public ShellServices {
public:
    LoggingServices(CallLog& log, const SettingsStore& settings) : log_(log), settings_(settings) {}
    void scaleForm() override { log_.calls << "scaleForm"; }
    void loadFeedbackSounds() override { log_.calls << "loadFeedbackSounds"; }
    void openPuzzleFile(const QString& path) override { log_.calls << "openPuzzleFile " + path; }
    void showInstalledVersionMessage() override { log_.calls << "showInstalledVersionMessage"; }
    void hookWindow() override { log_.calls << "hookWindow"; }
    void unhookWindow() override { log_.calls << "unhookWindow"; }
    void installKeyboardHook() override { log_.calls << "installKeyboardHook"; }
    void removeKeyboardHook() override { log_.calls << "removeKeyboardHook"; }
    // The stored value is read at the moment of the call, so the entry shows whether the FeedBack
    // setting was saved before the last game was. A value not yet stored would leave nothing after
    // the equals sign.
    void writeLastGame() override {
        QVariant stored;
        settings_.readSetting(kSettingsKey, QStringLiteral("FeedBack"), stored);
        log_.calls << "writeLastGame after FeedBack=" + stored.toString();
    }
    void askToSave() override { log_.calls << "askToSave"; }
    bool closeAllForms(bool) override {
        log_.calls << "closeAllForms";
        return true;
    }

private:
    CallLog& log_;
    const SettingsStore& settings_;
};

class LoggingPlayer : public SoundPlayer {
public:
    explicit LoggingPlayer(CallLog& log) : log_(log) {}
    // Logged from the destructor, so the entry marks when the owner lets the player go. The log
    // must still exist then.
    ~LoggingPlayer() override { log_.calls << "player released"; }
    void InitTransport() override { log_.calls << "InitTransport"; }
    void QueueFile(const QString&, qint16) override {}
    void PlayFileQueue() override {}
    void EmptyFileQueue() override {}
    bool PlayingQueue() override { return false; }
    void pumpSoundQueue() override {}
    void PlayFile(const QString&, qint16) override {}
    QString ErrorString(qint16, qint32) override { return {}; }

private:
    CallLog& log_;
};

class LoggingSpeech : public Speech {
public:
    LoggingSpeech(CallLog& log, bool fails) : log_(log), fails_(fails) {}
    void startSpeech(qint32, const QString&, qint32, qint32) override {
        // Throws before it logs, so a failed start leaves no startSpeech entry.
        if (fails_)
            throw RuntimeError::of(kErrComponentUnavailable, QStringLiteral("no speech engine"));
        log_.calls << "startSpeech";
    }
    void speakText(const QString& text) override { log_.calls << "speak " + text; }
    void speakAsked(const QString& text) override { log_.calls << "speak " + text; }
    void endSpeech() override { log_.calls << "endSpeech"; }
    void speechCue() override {}
    void speechSettingsDialog() override {}
    void setSelfVoicing(bool on) override {
        log_.calls << QStringLiteral("setSelfVoicing %1").arg(on);
    }
    void releaseSpeech() override { log_.calls << "releaseSpeech"; }
    // The report is kept in the log because the test does not hold the speech object itself;
    // calling it there acts as the engine failing later.
    void whenUnavailable(UnavailableReport report) override { log_.loseSpeech = report; }

private:
    CallLog& log_;
    bool fails_;
};

} // namespace

class ShellRoutinesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstRunDefaults();
    void storedSettingsAreEachReadFromScratch();
    void speechThatCannotStart();
    void speechLostInTheBackgroundIsSaidOnce_data();
    void speechLostInTheBackgroundIsSaidOnce();
    void updatedSwitchOpensNoFile();
    void missingCommandLineFileFallsBack();
    void pathWithSpacesOpensWhole();
    void shutdownOrder();
    void menuFilterFollowsGridFocus();
    void damagedSettingsAreToldOnce_data();
    void damagedSettingsAreToldOnce();

private:
    // Members are built in declaration order and destroyed in reverse. The log comes first because
    // the doubles write to it until the end, even from the player's destructor; routines comes
    // last because it is handed the members before it. The factories capture this, so a fixture
    // must stay where it was built.
    struct Fixture {
        explicit Fixture(const QString& settingsPath, bool speechFails = false)
            : settings(settingsPath), services(log, settings),
              routines(doc, form, settings, dialogs, services, audio,
                       AudioFactory{[this] { return std::make_unique<LoggingPlayer>(log); },
                                    [this, speechFails] {
                                        return std::make_unique<LoggingSpeech>(log, speechFails);
                                    }}) {}
        // The order is fixed: speech has already been started after the first half, before the
        // window is initialised. A test that needs to step in between calls the two halves itself.
        void start(const QStringList& arguments = {}) {
            routines.startBeforeWindow(arguments);
            routines.initializeWindow();
        }
        bool checked(const char* item) {
            return form.menu.findChild<QAction*>(QLatin1String(item))->isChecked();
        }

        CallLog log;
        PuzzleDocument doc;
        MainFormModel form;
        SettingsStore settings;
        testing::ScriptedDialogs dialogs;
        Announcer audio{dialogs};
        LoggingServices services;
        ShellRoutines routines;
    };

    QString settingsPath() const { return home_->filePath(QStringLiteral("settings.reg")); }
    std::unique_ptr<QTemporaryDir> home_;
};

void ShellRoutinesTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    // Paths derived from the home folder now fall inside the temporary one. XDG_CONFIG_HOME is
    // cleared because it would take precedence over HOME for configuration files.
    qputenv("HOME", home_->path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
}

void ShellRoutinesTest::firstRunDefaults() {
    Fixture f(settingsPath());
    f.start();
    QVERIFY(f.audio.selfVoicing);
    QVERIFY(f.audio.speechStarted);
    QVERIFY(f.audio.soundPlayerReady());
    QVERIFY(f.checked("mnuViewFeedBack"));
    QVERIFY(f.checked("mnuHotKeysSelfVoicing"));
    QVERIFY(f.form.menu.mnuToolsSpeechSettings->isEnabled());
    QVERIFY(f.doc.editing);
    QVERIFY(f.dialogs.keyHook().installed());
    QVERIFY(f.dialogs.messages.isEmpty());
    QVERIFY(QDir(puzzleFolder()).exists());
    // The whole log is compared, so an extra, missing or swapped call fails the test. The hooks go
    // in after the puzzle is opened. The blank at the end of the openPuzzleFile entry means that
    // no file was named.
    QCOMPARE(f.log.calls, (QStringList{"startSpeech", "setSelfVoicing 1", "InitTransport",
                                       "scaleForm", "loadFeedbackSounds", "openPuzzleFile ",
                                       "hookWindow", "installKeyboardHook"}));
}

void ShellRoutinesTest::storedSettingsAreEachReadFromScratch() {
    // Only SelfVoice is stored, so FeedBack below has to keep its default of checked: one stored
    // value must not turn off the defaults for the rest.
    SettingsStore(settingsPath())
        .writeSetting(kSettingsKey, QStringLiteral("SelfVoice"), QStringLiteral("False"), REG_SZ);
    Fixture f(settingsPath());
    f.start();
    QVERIFY(!f.audio.selfVoicing);
    QVERIFY(!f.checked("mnuHotKeysSelfVoicing"));
    QVERIFY(f.log.calls.contains("setSelfVoicing 0"));
    QVERIFY(f.checked("mnuViewFeedBack"));
    QVERIFY(!f.form.menu.mnuToolsSpeechSettings->isEnabled());

    SettingsStore(settingsPath())
        .writeSetting(kSettingsKey, QStringLiteral("FeedBack"), QStringLiteral("False"), REG_SZ);
    Fixture g(settingsPath());
    g.start();
    QVERIFY(!g.checked("mnuViewFeedBack"));
}

void ShellRoutinesTest::speechThatCannotStart() {
    Fixture f(settingsPath(), true);
    f.start();
    QVERIFY(!f.audio.selfVoicing);
    QVERIFY(!f.audio.speechStarted);
    // The failure gives two messages, first the error itself and then what it means for the user.
    QCOMPARE(f.dialogs.messageTexts(),
             (QStringList{"Error 429 (Component can't be started: no speech engine) in procedure "
                          "initSpeech of Module wrenlyModMain",
                          "Selfvoice speech will not be available."}));
    QCOMPARE(f.dialogs.messages.last().icon, MessageIcon::Critical);
    QVERIFY(!f.form.menu.mnuToolsSpeechSettings->isEnabled());
}

void ShellRoutinesTest::speechLostInTheBackgroundIsSaidOnce_data() {
    QTest::addColumn<bool>("beforeTheWindowLoads");
    QTest::addRow("before the window loads") << true;
    QTest::addRow("after the window is up") << false;
}

void ShellRoutinesTest::speechLostInTheBackgroundIsSaidOnce() {
    QFETCH(bool, beforeTheWindowLoads);
    Fixture f(settingsPath());
    // Works only once whenUnavailable has put the report in the log, so it has to come after
    // startBeforeWindow.
    const auto lose = [&f] {
        f.log.loseSpeech(RuntimeError::of(kErrComponentUnavailable,
                                          QStringLiteral("the speech engine stopped answering")));
    };
    f.routines.startBeforeWindow({});
    QVERIFY(f.audio.speechStarted);
    if (beforeTheWindowLoads)
        lose();
    f.routines.initializeWindow();
    if (!beforeTheWindowLoads)
        lose();
    // A second report in both rows: the list below still holds one pair of messages, so a repeat
    // must stay silent.
    lose();

    QVERIFY(!f.audio.selfVoicing);
    QVERIFY(!f.audio.speechStarted);
    QCOMPARE(f.dialogs.messageTexts(),
             (QStringList{"Error 429 (Component can't be started: the speech engine stopped "
                          "answering) in procedure initSpeech of Module wrenlyModMain",
                          "Selfvoice speech will not be available."}));
    QVERIFY(!f.checked("mnuHotKeysSelfVoicing"));
    QVERIFY(!f.form.menu.mnuToolsSpeechSettings->isEnabled());
    // Kept for the next run: the engine may well start then.
    QVariant stored;
    f.settings.readSetting(kSettingsKey, QStringLiteral("SelfVoice"), stored);
    QVERIFY(!stored.isValid());
}

void ShellRoutinesTest::updatedSwitchOpensNoFile() {
    Fixture f(settingsPath());
    // A file follows the switch, yet its path must be dropped. The check compares whole entries,
    // so "openPuzzleFile /tmp/a.qyl" would not match.
    f.start({QStringLiteral("/updated"), QStringLiteral("/tmp/a.qyl")});
    QVERIFY(f.log.calls.contains("showInstalledVersionMessage"));
    QVERIFY(f.log.calls.contains("openPuzzleFile "));
}

void ShellRoutinesTest::missingCommandLineFileFallsBack() {
    Fixture f(settingsPath());
    f.start({home_->filePath(QStringLiteral("missing.qyl"))});
    QVERIFY(f.log.calls.contains("openPuzzleFile "));
    QVERIFY(!f.log.calls.contains("showInstalledVersionMessage"));
}

void ShellRoutinesTest::pathWithSpacesOpensWhole() {
    const QString path = home_->filePath(QStringLiteral("Farm Animals.qyl"));
    // The file has to exist, or the path would be dropped as a missing one is.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Fixture f(settingsPath());
    f.start({path});
    QVERIFY2(f.log.calls.contains("openPuzzleFile " + QFileInfo(path).canonicalFilePath()),
             qPrintable(f.log.calls.join(u'|')));
}

void ShellRoutinesTest::shutdownOrder() {
    Fixture f(settingsPath());
    f.start();
    f.audio.feedback = false;
    f.log.calls.clear();
    f.routines.onCloseRequested();
    QVERIFY(!f.audio.soundPlayer);
    QVERIFY(!f.audio.soundPlayerReady());
    QVariant regValue;
    f.settings.readSetting(kSettingsKey, QStringLiteral("feedback"), regValue);
    QCOMPARE(regValue.toString(), QStringLiteral("False"));
    f.routines.unloadWindow();
    QCOMPARE(f.log.calls, (QStringList{"player released", "writeLastGame after FeedBack=False",
                                       "askToSave", "unhookWindow", "removeKeyboardHook",
                                       "endSpeech", "releaseSpeech", "closeAllForms"}));
    QVERIFY(!f.audio.selfVoicing);
    QVERIFY(!f.dialogs.keyHook().installed());
}

void ShellRoutinesTest::menuFilterFollowsGridFocus() {
    Fixture f(settingsPath());
    f.start();
    // Being active takes both grid focus and a closed menu: with the focus set, opening a menu
    // switches the hook off and closing it switches it on again.
    f.dialogs.keyHook().setGridFocused(true);
    f.routines.menuOpened();
    QVERIFY(!f.dialogs.keyHook().active());
    f.routines.menuClosed();
    QVERIFY(f.dialogs.keyHook().active());
    // Without the focus, closing a menu must not switch the hook on by itself.
    f.dialogs.keyHook().setGridFocused(false);
    f.routines.menuOpened();
    f.routines.menuClosed();
    QVERIFY(!f.dialogs.keyHook().active());
}

void ShellRoutinesTest::damagedSettingsAreToldOnce_data() {
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason"); // %1: the settings file
    QTest::addRow("lines that cannot be read") << false << "";
    QTest::addRow("named pipe") << true << " %1 is not a regular file.";
}

// Settings that cannot be read give way to the defaults; the user hears that once, with
// why and where the old file went, and the next start is quiet. A named pipe in the
// file's place, which nothing may ever write to, does not hold the start.
void ShellRoutinesTest::damagedSettingsAreToldOnce() {
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    if (pipe) {
        QCOMPARE(mkfifo(QFile::encodeName(settingsPath()).constData(), 0600), 0);
    } else {
        QFile junk(settingsPath());
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray("\x00\xff junk \"SelfVoice\"=\"Fal", 20));
    }
    {
        const testing::CallDeadline deadline("start-up");
        Fixture f(settingsPath());
        f.start();
        QCOMPARE(f.dialogs.messageTexts(),
                 QStringList{"The settings file could not be read, so Quillory starts with its "
                             "usual settings." +
                             reason.arg(settingsPath()) + " The damaged file was kept as " +
                             settingsPath() + ".damaged"});
        QVERIFY(f.audio.selfVoicing);
    }
    Fixture next(settingsPath());
    next.start();
    QVERIFY(next.dialogs.messages.isEmpty());
}

QTEST_MAIN(ShellRoutinesTest)
#include "tst_shellroutines.moc"
