#include "audio/AudioStartup.h"
#include "audio/QtSpeech.h"
#include "audio/SpeechSettings.h"
#include "platform/RuntimeError.h"
#include "testing/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

using namespace quillory;

class SpeechTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startFailsWhenNoEngineComesUp();
    void initSpeechReportsTheFailureAndKeepsSelfVoicingOff();
    void enginesAreTriedStoredFirstThenInOrder_data();
    void enginesAreTriedStoredFirstThenInOrder();
    void theStoredVoiceAndTuningAreTakenUp();
    void settingsAreKeptInTheStore_data();
    void settingsAreKeptInTheStore();
    void theSettingsDialogIsTheOneTheWindowInstalled();

private:
    QTemporaryDir dir_;
    std::unique_ptr<SettingsStore> store_;
};

void SpeechTest::init() {
    QFile::remove(dir_.filePath(QStringLiteral("settings.reg")));
    store_ = std::make_unique<SettingsStore>(dir_.filePath(QStringLiteral("settings.reg")));
    store_->createSettingsKey(kSettingsKey);
}

void SpeechTest::startFailsWhenNoEngineComesUp() {
    QtSpeech speech(*store_, {QStringLiteral("no-such-engine")});
    try {
        speech.startSpeech(0, QString(), 0, 1);
        QFAIL("started without an engine");
    } catch (const RuntimeError& error) {
        QCOMPARE(error.number(), int(kErrComponentUnavailable));
        QVERIFY2(error.description().contains(QStringLiteral("no-such-engine")),
                 qPrintable(error.description()));
    }
    QVERIFY(speech.engine().isEmpty());
}

void SpeechTest::initSpeechReportsTheFailureAndKeepsSelfVoicingOff() {
    ProgramState state;
    testing::ScriptedDialogs dialogs;
    const SettingsStore store = *store_;
    AudioFactory factory{nullptr, [store] {
                             return std::make_unique<QtSpeech>(
                                 store, QStringList{QStringLiteral("no-such-engine")});
                         }};
    initSpeech(state, *store_, dialogs, factory);

    QVERIFY(!state.speechStarted);
    QVERIFY(!state.selfVoicing);
    QCOMPARE(dialogs.messages.size(), 1);
    const QString shown = dialogs.messages.first().text;
    QVERIFY2(shown.startsWith(QStringLiteral("Error 429 (Component can't be started: no speech "
                                             "engine could be started")),
             qPrintable(shown));
    QVERIFY(shown.endsWith(QStringLiteral(" in procedure initSpeech of Module wrenlyModMain")));
}

void SpeechTest::enginesAreTriedStoredFirstThenInOrder_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("tried");
    const QStringList order{"speechd", "flite"};
    QTest::addRow("nothing stored") << "" << QStringList{"flite", "speechd"} << order;
    QTest::addRow("stored engine first, once")
        << "flite" << QStringList{"flite", "speechd"} << QStringList{"flite", "speechd"};
    QTest::addRow("stored engine outside the order")
        << "espeak" << QStringList{"espeak", "flite", "speechd"}
        << QStringList{"espeak", "speechd", "flite"};
    QTest::addRow("stored engine no longer installed")
        << "espeak" << QStringList{"flite"} << QStringList{"flite"};
    QTest::addRow("none installed") << "" << QStringList{} << QStringList{};
}

void SpeechTest::enginesAreTriedStoredFirstThenInOrder() {
    QFETCH(QString, stored);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, tried);
    QCOMPARE(speechEngineCandidates(stored, QtSpeech::defaultEngineOrder(), installed), tried);
}

// Needs an engine that can speak here; flite can wherever there is a sound device.
void SpeechTest::theStoredVoiceAndTuningAreTakenUp() {
    SpeechSettings wanted;
    wanted.engine = QStringLiteral("flite");
    wanted.voice = QStringLiteral("kal16");
    wanted.rate = 0.5;
    writeSpeechSettings(*store_, wanted);
    QtSpeech speech(*store_, {QStringLiteral("no-such-engine")});
    try {
        speech.startSpeech(0, QString(), 0, 1);
    } catch (const RuntimeError&) {
        QSKIP("no speech engine can speak on this machine");
    }
    QCOMPARE(speech.engine(), QStringLiteral("flite"));
    QCOMPARE(speech.current().voice, QStringLiteral("kal16"));
    QCOMPARE(speech.current().rate, 0.5);
    QVERIFY(!speech.apply({QStringLiteral("no-such-engine"), {}, 0, 0, 1}));
    QCOMPARE(speech.engine(), QStringLiteral("flite"));
}

void SpeechTest::settingsAreKeptInTheStore_data() {
    QTest::addColumn<QStringList>("stored"); // engine, voice, rate, pitch, volume as text
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("volume");
    QTest::addRow("nothing stored: defaults") << QStringList{} << ""
                                              << "" << 0.0 << 0.0 << 1.0;
    QTest::addRow("as stored") << QStringList{"flite", "kal16", "-0.25", "0.50", "0.75"} << "flite"
                               << "kal16" << -0.25 << 0.5 << 0.75;
    QTest::addRow("out of range: held to the limits")
        << QStringList{"speechd", "", "3", "-7", "1.5"} << "speechd"
        << "" << 1.0 << -1.0 << 1.0;
    QTest::addRow("not numbers: defaults")
        << QStringList{"speechd", "", "fast", "", "loud"} << "speechd"
        << "" << 0.0 << 0.0 << 1.0;
}

void SpeechTest::settingsAreKeptInTheStore() {
    QFETCH(QStringList, stored);
    QFETCH(QString, engine);
    QFETCH(QString, voice);
    QFETCH(double, rate);
    QFETCH(double, pitch);
    QFETCH(double, volume);
    const QStringList names{"SpeechEngine", "SpeechVoice", "SpeechRate", "SpeechPitch",
                            "SpeechVolume"};
    for (qsizetype i = 0; i < stored.size(); ++i)
        store_->writeSetting(kSettingsKey, names[i], stored[i], REG_SZ);

    const SpeechSettings read = readSpeechSettings(*store_);
    QCOMPARE(read.engine, engine);
    QCOMPARE(read.voice, voice);
    QCOMPARE(read.rate, rate);
    QCOMPARE(read.pitch, pitch);
    QCOMPARE(read.volume, volume);

    writeSpeechSettings(*store_, read);
    QCOMPARE(readSpeechSettings(*store_), read);
}

void SpeechTest::theSettingsDialogIsTheOneTheWindowInstalled() {
    QtSpeech speech(*store_, {QStringLiteral("no-such-engine")});
    speech.speechSettingsDialog(); // none installed yet: nothing happens
    int opened = 0;
    speech.setSettingsDialog([&opened](QtSpeech&) { ++opened; });
    speech.speechSettingsDialog();
    QCOMPARE(opened, 1);
}

QTEST_GUILESS_MAIN(SpeechTest)
#include "tst_speech.moc"
