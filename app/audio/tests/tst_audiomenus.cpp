#include "audio/AudioMenuCommands.h"
#include "audio/AudioStartup.h"
#include "audio/SoundErrors.h"
#include "audio/SoundPaths.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "model/MainFormModel.h"
#include "platform/SettingsStore.h"
#include "testing/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;
using quillory::testing::FakeSoundPlayer;
using quillory::testing::FakeSpeech;
using quillory::testing::ScriptedDialogs;

class AudioMenusTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void selfVoicingSpeaksWhileTheVoiceIsOn_data();
    void selfVoicingSpeaksWhileTheVoiceIsOn();
    void selfVoicingDoesNothingWithoutSpeech();
    void feedbackPlaysItsNewStateAndKeepsIt_data();
    void feedbackPlaysItsNewStateAndKeepsIt();
    void feedbackSoundFailures_data();
    void feedbackSoundFailures();
    void speechSettingsOpenOnlyWhileSelfVoicing_data();
    void speechSettingsOpenOnlyWhileSelfVoicing();
    void soundErrorTexts_data();
    void soundErrorTexts();
    void speechThatFailsToStartLeavesSelfVoicingOff();

private:
    QString stored(const QString& name) const;
    QAction* item(const QString& name) { return form_->menu.findChild<QAction*>(name); }

    QTemporaryDir dir_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<MainFormModel> form_;
    std::unique_ptr<Announcer> audio_;
    std::shared_ptr<FakeSpeech> speech_;
    std::shared_ptr<FakeSoundPlayer> player_;
    ScriptedDialogs dialogs_;
};

void AudioMenusTest::init() {
    qputenv("QUILLORY_DATA_DIR", QFile::encodeName(dir_.path()));
    QFile::remove(dir_.filePath(QStringLiteral("settings.reg")));
    settings_ = std::make_unique<SettingsStore>(dir_.filePath(QStringLiteral("settings.reg")));
    settings_->createSettingsKey(kSettingsKey);
    form_ = std::make_unique<MainFormModel>();
    speech_ = std::make_shared<FakeSpeech>();
    player_ = std::make_shared<FakeSoundPlayer>();
    audio_ = std::make_unique<Announcer>(dialogs_);
    audio_->speech = speech_;
    audio_->speechStarted = true;
    audio_->soundPlayer = player_;
    dialogs_ = ScriptedDialogs{};
}

QString AudioMenusTest::stored(const QString& name) const {
    QVariant value;
    settings_->readSetting(kSettingsKey, name, value);
    return value.toString();
}

void AudioMenusTest::selfVoicingSpeaksWhileTheVoiceIsOn_data() {
    QTest::addColumn<bool>("wasOn");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("storedValue");
    QTest::addRow("switching off: said, then silenced")
        << true << QStringList{"speakText voice off", "setSelfVoicing off"} << "False";
    QTest::addRow("switching on: voiced, then said")
        << false << QStringList{"setSelfVoicing on", "speakText voice on"} << "True";
}

void AudioMenusTest::selfVoicingSpeaksWhileTheVoiceIsOn() {
    QFETCH(bool, wasOn);
    QFETCH(QStringList, calls);
    QFETCH(QString, storedValue);
    audio_->selfVoicing = wasOn;
    speech_->selfVoicing = wasOn;
    item(QStringLiteral("mnuHotKeysSelfVoicing"))->setChecked(wasOn);

    toggleSelfVoicing(*audio_, *form_->menu.mnuHotKeysSelfVoicing, *settings_, dialogs_);

    QCOMPARE(speech_->calls, calls);
    QCOMPARE(speech_->spoken, QStringList{wasOn ? "voice off" : "voice on"});
    QCOMPARE(audio_->selfVoicing, !wasOn);
    QCOMPARE(item(QStringLiteral("mnuHotKeysSelfVoicing"))->isChecked(), !wasOn);
    QCOMPARE(stored(QStringLiteral("SelfVoice")), storedValue);
}

void AudioMenusTest::selfVoicingDoesNothingWithoutSpeech() {
    audio_->speechStarted = false;
    item(QStringLiteral("mnuHotKeysSelfVoicing"))->setChecked(false);
    toggleSelfVoicing(*audio_, *form_->menu.mnuHotKeysSelfVoicing, *settings_, dialogs_);
    QVERIFY(speech_->calls.isEmpty());
    QVERIFY(!audio_->selfVoicing);
    QVERIFY(!item(QStringLiteral("mnuHotKeysSelfVoicing"))->isChecked());
    QVERIFY(stored(QStringLiteral("SelfVoice")).isEmpty());
}

void AudioMenusTest::feedbackPlaysItsNewStateAndKeepsIt_data() {
    QTest::addColumn<bool>("wasOn");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("storedValue");
    QTest::addRow("switching off") << true << "/enu/off.wav"
                                   << "False";
    QTest::addRow("switching on") << false << "/enu/on.wav"
                                  << "True";
}

void AudioMenusTest::feedbackPlaysItsNewStateAndKeepsIt() {
    QFETCH(bool, wasOn);
    QFETCH(QString, prompt);
    QFETCH(QString, storedValue);
    audio_->feedback = wasOn;
    item(QStringLiteral("mnuViewFeedBack"))->setChecked(wasOn);

    toggleFeedback(*audio_, *form_->menu.mnuViewFeedBack, *settings_);

    QCOMPARE(item(QStringLiteral("mnuViewFeedBack"))->isChecked(), !wasOn);
    QCOMPARE(player_->actions(), QStringList{"PlayFile " + dir_.path() + prompt});
    QCOMPARE(stored(QStringLiteral("feedback")), storedValue);
    QVERIFY(dialogs_.messages.isEmpty());
}

void AudioMenusTest::feedbackSoundFailures_data() {
    QTest::addColumn<int>("number"); // 0: no sound player at all
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("a missing file is reported")
        << int(kSoundFileNotFound) << QStringList{"the on sound is missing"};
    QTest::addRow("a lost device is passed over") << int(kIgnoredSoundError) << QStringList{};
    QTest::addRow("no sound player: silent") << 0 << QStringList{};
}

void AudioMenusTest::feedbackSoundFailures() {
    QFETCH(int, number);
    QFETCH(QStringList, messages);
    if (number == 0) {
        audio_->soundPlayer.reset();
    } else {
        player_->fileFailures.insert(promptFile(QStringLiteral("on")),
                                     SoundError(number, QStringLiteral("described")));
        player_->errorTexts.insert(number, QStringLiteral("the on sound is missing"));
    }
    audio_->feedback = false;
    item(QStringLiteral("mnuViewFeedBack"))->setChecked(false);

    toggleFeedback(*audio_, *form_->menu.mnuViewFeedBack, *settings_);

    QCOMPARE(dialogs_.messageTexts(), messages);
    QVERIFY(item(QStringLiteral("mnuViewFeedBack"))->isChecked());
    QCOMPARE(stored(QStringLiteral("feedback")), QStringLiteral("True"));
}

void AudioMenusTest::speechSettingsOpenOnlyWhileSelfVoicing_data() {
    QTest::addColumn<bool>("selfVoicing");
    QTest::addRow("self-voicing on") << true;
    QTest::addRow("self-voicing off") << false;
}

void AudioMenusTest::speechSettingsOpenOnlyWhileSelfVoicing() {
    QFETCH(bool, selfVoicing);
    audio_->selfVoicing = selfVoicing;
    showSpeechSettings(*audio_);
    QCOMPARE(speech_->calls.contains(QStringLiteral("speechSettingsDialog")), selfVoicing);
}

void AudioMenusTest::soundErrorTexts_data() {
    QTest::addColumn<bool>("withPlayer");
    QTest::addColumn<bool>("soundError");
    QTest::addColumn<QString>("shown");
    QTest::addRow("sound error: the player's text") << true << true << "player's own words";
    QTest::addRow("sound error, no player: its description") << false << true << "described";
    QTest::addRow("other error: its description") << true << false << "described";
}

void AudioMenusTest::soundErrorTexts() {
    QFETCH(bool, withPlayer);
    QFETCH(bool, soundError);
    QFETCH(QString, shown);
    if (!withPlayer)
        audio_->soundPlayer.reset();
    player_->errorTexts.insert(kSoundFileUnreadable, QStringLiteral("player's own words"));
    if (soundError)
        audio_->reportSoundError(SoundError(kSoundFileUnreadable, "described"));
    else
        audio_->reportSoundError(RuntimeError(kSoundFileUnreadable, "described"));
    QCOMPARE(dialogs_.messageTexts(), QStringList{shown});
}

void AudioMenusTest::speechThatFailsToStartLeavesSelfVoicingOff() {
    settings_->writeSetting(kSettingsKey, QStringLiteral("SelfVoice"), QStringLiteral("True"),
                            REG_SZ);
    Announcer audio(dialogs_);
    auto failing = std::make_shared<FakeSpeech>();
    failing->startFailure = RuntimeError::of(kErrComponentUnavailable, QStringLiteral("no voice"));
    AudioFactory factory{nullptr, [failing] {
                             auto speech = std::make_unique<FakeSpeech>(*failing);
                             return speech;
                         }};
    initSpeech(audio, *settings_, dialogs_, factory);

    QVERIFY(!audio.selfVoicing);
    QVERIFY(!audio.speechStarted);
    QCOMPARE(dialogs_.messageTexts(),
             QStringList{"Error 429 (Component can't be started: no voice) in procedure "
                         "initSpeech of Module wrenlyModMain"});
    toggleSelfVoicing(audio, *form_->menu.mnuHotKeysSelfVoicing, *settings_, dialogs_);
    QVERIFY(!audio.selfVoicing);
    QCOMPARE(dialogs_.messageTexts().last(), kNoSelfVoicing);
}

QTEST_MAIN(AudioMenusTest)
#include "tst_audiomenus.moc"
