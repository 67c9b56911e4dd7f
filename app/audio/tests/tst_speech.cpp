#include "audio/AudioStartup.h"
#include "audio/QtSpeech.h"
#include "audio/SpeechSettings.h"
#include "audio/VoiceChoice.h"
#include "audio/testing/FakeSpeechServer.h"
#include "platform/RuntimeError.h"
#include "testing/RequiredTool.h"
#include "testing/ScriptedDialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

#include <algorithm>
#include <functional>
#include <optional>

using namespace quillory;
using namespace std::chrono_literals;
using testing::FakeSpeechServer;

namespace {

// Short enough for a test, long enough for a loaded machine to start a working engine.
constexpr SpeechTimeouts kTestTimeouts{2000ms, 1000ms, 300ms};
// A call that waited for the engine would take at least the answer time-out (the server
// never answers); a quarter of it tells the two apart on a busy machine.
constexpr qint64 kResponsiveMs = kTestTimeouts.answer.count() / 4;
// Closing waits for the engine at most the release time-out; the answer time-out on top
// is room for a busy machine, far short of the hang it guards against.
constexpr qint64 kClosingMs = (kTestTimeouts.release + kTestTimeouts.answer).count();

// How long the user-interface thread takes to handle something posted to it now.
qint64 msToHandleAnEvent() {
    QElapsedTimer clock;
    clock.start();
    qint64 handled = -1;
    // The context of the queued call: should the wait below give up, destroying receiver on return
    // also discards the call, which would otherwise write to locals that are gone.
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [&] { handled = clock.elapsed(); }, Qt::QueuedConnection);
    while (handled < 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return handled;
}

// What reaches the test's sound sink (with_null_sink.sh), as 16 kHz mono samples.
class SinkRecorder {
public:
    // Must agree with the --rate argument in start(); loudSpanMs() uses it to turn sample counts
    // into milliseconds.
    static constexpr int kRate = 16000;

    // Returns false when parec cannot be started or delivers nothing within ten seconds.
    bool start() {
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=quiet.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                         QStringLiteral("--rate=16000"), QStringLiteral("--latency-msec=50")});
        if (!recorder_.waitForStarted())
            return false;
        // Recording before anything is said: the sink's silence comes through first.
        QElapsedTimer clock;
        clock.start();
        // qWait() runs the event loop, which lets QProcess collect the output that
        // bytesAvailable() counts.
        while (recorder_.bytesAvailable() == 0 && clock.elapsed() < 10000)
            QTest::qWait(20);
        return recorder_.bytesAvailable() > 0;
    }
    ~SinkRecorder() {
        // kill() does not wait for the process to end, so the next call does; otherwise recorder_
        // could be destroyed with parec still running.
        recorder_.kill();
        recorder_.waitForFinished();
    }
    // Reading empties the buffer, so a second call returns just what parec has written since the
    // first.
    QString errors() { return QString::fromLocal8Bit(recorder_.readAllStandardError()); }

    // Milliseconds from the first loud sample after speak() to the last one before the sink
    // has been quiet for quietMs; -1 when nothing loud came within the limit.
    qint64 loudSpanMs(const std::function<void()>& speak, int quietMs = 1500) {
        recorder_.readAllStandardOutput(); // what came before is not this
        speak();
        QByteArray heard;
        // Both are sample positions counted from the start of heard, with -1 for no loud sample
        // yet.
        qint64 first = -1;
        qint64 last = -1;
        QElapsedTimer clock;
        clock.start();
        // The limit covers the whole measurement, the engine's delay before the first sound
        // included. If it runs out after something loud was heard, the span so far is returned.
        while (clock.elapsed() < 30000) {
            // Besides collecting the recording, this lets the speech component handle its own
            // events while the sound is being measured.
            QTest::qWait(20);
            heard += recorder_.readAllStandardOutput();
            const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
            // Two bytes make a sample. If a read ends in the middle of one, the odd byte is left
            // out until the rest has been appended.
            const qint64 count = heard.size() / 2;
            // Resumes at the last loud sample, so that after the first sound just the quiet tail
            // and the new samples are looked at. Until something loud is found, the scan starts
            // from 0.
            for (qint64 i = std::max<qint64>(last, 0); i < count; ++i) {
                // Samples reach up to 32767, so this passes over anything below about three
                // hundredths of full level.
                if (qAbs(samples[i]) > 1000) {
                    if (first < 0)
                        first = i;
                    last = i;
                }
            }
            // With the default of 1500 ms this asks for more than 24000 quiet samples. A shorter
            // pause, between words or between two texts, therefore counts as part of the span.
            if (first >= 0 && count - last > qint64(quietMs) * kRate / 1000)
                break;
        }
        // Loud samples at 8000 and 40000 give 32000 * 1000 / 16000 = 2000 ms. The quiet that ended
        // the loop is not counted.
        return first < 0 ? -1 : (last - first) * 1000 / kRate;
    }

private:
    QProcess recorder_;
};

// An empty PULSE_SERVER counts as unset. Without the variable, parec and the engine could end up
// at the user's ordinary sound server, so the caller skips instead.
bool soundServerOfOwn() {
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER") &&
           !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
}

// The component with what it reported when it gave up, if it did.
struct Started {
    // The failure callback is in place before a test can call startSpeech(), so no report can be
    // missed. It holds this, so the object has to stay where it was made.
    Started(const SettingsStore& store, QStringList engines)
        : speech(store, std::move(engines), kTestTimeouts) {
        speech.whenUnavailable([this](const RuntimeError& error) { failures.append(error); });
    }
    QtSpeech speech;
    QList<RuntimeError> failures;
};

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startFailsWhenNoEngineComesUp();
    void initSpeechReportsTheFailureAndKeepsSelfVoicingOff();
    void enginesAreTriedStoredFirstThenInOrder_data();
    void enginesAreTriedStoredFirstThenInOrder();
    void theStoredVoiceAndTuningAreTakenUp();
    void aRealUtteranceReachesTheSoundServer();
    void textsOfOneAnswerAreHeardWholeOneAfterTheOther();
    void theVoiceKeepsToItself_data();
    void theVoiceKeepsToItself();
    void aStalledServerHoldsUpNeitherTheCallerNorClosing_data();
    void aStalledServerHoldsUpNeitherTheCallerNorClosing();
    void withoutAStoredVoiceTheUsersLanguageElseEnglish_data();
    void withoutAStoredVoiceTheUsersLanguageElseEnglish();
    void settingsAreKeptInTheStore_data();
    void settingsAreKeptInTheStore();
    void theSettingsDialogIsTheOneTheWindowInstalled();

private:
    // Declared before store_, so it is destroyed after it: the folder is removed once the store is
    // gone.
    QTemporaryDir dir_;
    std::unique_ptr<SettingsStore> store_;
};

void SpeechTest::init() {
    // Without this the new store would open the file left by the test before. For the first test
    // there is no file, and remove() merely returns false.
    QFile::remove(dir_.filePath(QStringLiteral("settings.reg")));
    store_ = std::make_unique<SettingsStore>(dir_.filePath(QStringLiteral("settings.reg")));
    store_->createSettingsKey(kSettingsKey);
}

void SpeechTest::startFailsWhenNoEngineComesUp() {
    Started started(*store_, {QStringLiteral("no-such-engine")});
    started.speech.setSelfVoicing(true);
    started.speech.startSpeech(0, QString(), 0, 1);
    started.speech.speakText(QStringLiteral("kept until the engine is up"));
    QTRY_COMPARE(started.failures.size(), 1);
    QCOMPARE(started.failures.first().number(), int(kErrComponentUnavailable));
    QVERIFY2(started.failures.first().description().contains(QStringLiteral("no-such-engine")),
             qPrintable(started.failures.first().description()));
    QVERIFY(started.speech.engine().isEmpty());
    QVERIFY(!started.speech.ready());
    // A text the student asked for is not taken in silence: the caller shows it instead.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, started.speech.speakAsked(QStringLiteral("asked")));
}

void SpeechTest::initSpeechReportsTheFailureAndKeepsSelfVoicingOff() {
    testing::ScriptedDialogs dialogs;
    Announcer audio(dialogs);
    // The factory captures a copy of the store, so what it makes does not depend on the test's
    // member.
    const SettingsStore store = *store_;
    AudioFactory factory{nullptr, [store] {
                             return std::make_unique<QtSpeech>(
                                 store, QStringList{QStringLiteral("no-such-engine")});
                         }};
    int lost = 0;
    initSpeech(audio, *store_, dialogs, factory, [&lost] { ++lost; });
    QVERIFY(audio.selfVoicing); // started in the background: not known yet

    // The callback given to initSpeech() is the sign that the background start has failed; the
    // flags and the message are looked at after that.
    QTRY_COMPARE(lost, 1);
    QVERIFY(!audio.speechStarted);
    QVERIFY(!audio.selfVoicing);
    QCOMPARE(dialogs.messages.size(), 1);
    const QString shown = dialogs.messages.first().text;
    // The shown text is checked in two parts, its start here and the procedure it names below,
    // leaving the details in between free to change.
    QVERIFY2(shown.startsWith(QStringLiteral("Error 429 (Component can't be started: no speech "
                                             "engine could be started")),
             qPrintable(shown));
    QVERIFY(shown.endsWith(QStringLiteral(" in procedure initSpeech of Module wrenlyModMain")));
    QVERIFY(msToHandleAnEvent() >= 0); // anything queued behind the report has come
    // Checked again after the queue has been worked through, because a second report would arrive
    // later than the first and QTRY_COMPARE stops at the first match.
    QCOMPARE(lost, 1);
}

void SpeechTest::enginesAreTriedStoredFirstThenInOrder_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("tried");
    const QStringList order{"speechd", "flite"};
    // The installed engines are listed the other way round, which shows that the result follows
    // the default order and not the order of installation.
    QTest::addRow("nothing stored") << "" << QStringList{"flite", "speechd"} << order;
    // The stored engine moves to the front and is left out at its usual place: speechd, flite
    // becomes flite, speechd.
    QTest::addRow("stored engine first, once")
        << "flite" << QStringList{"flite", "speechd"} << QStringList{"flite", "speechd"};
    // An engine missing from the default order is still tried first if it is stored and installed.
    QTest::addRow("stored engine outside the order")
        << "espeak" << QStringList{"espeak", "flite", "speechd"}
        << QStringList{"espeak", "speechd", "flite"};
    // Candidates have to be installed: espeak is dropped although it is stored, and speechd
    // although it is in the default order.
    QTest::addRow("stored engine no longer installed")
        << "espeak" << QStringList{"flite"} << QStringList{"flite"};
    QTest::addRow("none installed") << "" << QStringList{} << QStringList{};
}

void SpeechTest::enginesAreTriedStoredFirstThenInOrder() {
    QFETCH(QString, stored);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, tried);
    // Uses the component's real default order, so changing that order means changing the expected
    // lists in the rows too.
    QCOMPARE(speechEngineCandidates(stored, QtSpeech::defaultEngineOrder(), installed), tried);
}

// Needs an engine that can speak here; flite can wherever there is a sound device.
void SpeechTest::theStoredVoiceAndTuningAreTakenUp() {
    SpeechSettings wanted;
    wanted.engine = QStringLiteral("flite");
    wanted.voice = QStringLiteral("kal16");
    wanted.rate = 0.5;
    writeSpeechSettings(*store_, wanted);
    // The list given here holds no usable engine, so flite can come up just because the store
    // names it.
    Started started(*store_, {QStringLiteral("no-such-engine")});
    QtSpeech& speech = started.speech;
    QList<SpeechTuning::Change> changes;
    speech.setListener([&changes](SpeechTuning::Change change) { changes.append(change); });
    speech.startSpeech(0, QString(), 0, 1);
    // A failure ends the wait too, so a machine without a usable engine reaches the skip below
    // without sitting out the ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(speech.ready() || !started.failures.isEmpty(), 10000);
    if (!speech.ready())
        QUILLORY_SKIP_WITHOUT("no speech engine can speak on this machine");
    // Comparing the whole list also shows that taking up the stored voice and rate sends the
    // listener no changes of their own.
    QCOMPARE(changes, QList{SpeechTuning::Change::Ready});
    QCOMPARE(speech.engine(), QStringLiteral("flite"));
    QVERIFY(speech.engines().contains(QStringLiteral("flite")));
    QVERIFY(speech.voices().contains(QStringLiteral("kal16")));
    QCOMPARE(speech.current().voice, QStringLiteral("kal16"));
    QCOMPARE(speech.current().rate, 0.5);

    // A refused change of engine reaches the listener and not the failure callback, and the engine
    // in use goes on: changes then holds Ready and EngineRefused, while failures stays empty.
    speech.apply({QStringLiteral("no-such-engine"), {}, 0, 0, 1});
    QTRY_COMPARE(changes.size(), 2);
    QCOMPARE(changes.last(), SpeechTuning::Change::EngineRefused);
    QCOMPARE(speech.engine(), QStringLiteral("flite"));
    QVERIFY(started.failures.isEmpty());
}

// The whole way through a real engine: what self-voicing says reaches the sound server
// as sound. The test runs under with_null_sink.sh, whose sink records what it is given.
void SpeechTest::aRealUtteranceReachesTheSoundServer() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        QUILLORY_SKIP_WITHOUT("no sound server of the test's own to speak into (pulseaudio)");
    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("--device=quiet.monitor"), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                    QStringLiteral("--rate=16000"), QStringLiteral("--latency-msec=50")});
    QVERIFY(recorder.waitForStarted());
    // Recording before anything is said: the sink's silence comes through first.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.bytesAvailable() > 0, 10000);
    Started started(*store_, {QStringLiteral("flite")});
    started.speech.setSelfVoicing(true);
    started.speech.startSpeech(0, QString(), 0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(started.speech.ready() || !started.failures.isEmpty(), 10000);
    // Tells an engine that reported a failure from one that reported nothing before the time ran
    // out.
    QVERIFY2(started.speech.ready(), started.failures.isEmpty()
                                         ? "the engine did not start in time"
                                         : qPrintable(started.failures.first().description()));
    started.speech.speakText(QStringLiteral("Well done"));
    QByteArray heard;
    // Called again and again by the wait below. Each call appends the new output and scans the
    // whole recording from the start, so a sample split between two reads is seen whole on the
    // next call.
    const auto loud = [&heard, &recorder] {
        heard += recorder.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
        for (qsizetype i = 0; i < heard.size() / 2; ++i)
            if (qAbs(samples[i]) > 1000)
                return true;
        return false;
    };
    // The byte count in the message separates a recorder that received nothing from one that
    // received silence.
    QTRY_VERIFY2_WITH_TIMEOUT(
        loud(),
        qPrintable(QStringLiteral("%1 bytes recorded, silent; %2")
                       .arg(heard.size())
                       .arg(QString::fromLocal8Bit(recorder.readAllStandardError()))),
        10000);
    recorder.kill();
    recorder.waitForFinished();
}

// The real engine cuts off what it is saying when it is given a new text. Two texts of one
// answer (a view's name, then its category) are both heard whole, one after the other;
// the text of a later key still cuts off the one before.
void SpeechTest::textsOfOneAnswerAreHeardWholeOneAfterTheOther() {
    if (!soundServerOfOwn())
        QUILLORY_SKIP_WITHOUT("no sound server of the test's own to speak into (pulseaudio)");
    SinkRecorder sink;
    QVERIFY(sink.start());
    Started started(*store_, {QStringLiteral("flite")});
    QtSpeech& speech = started.speech;
    speech.setSelfVoicing(true);
    speech.startSpeech(0, QString(), 0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(speech.ready() || !started.failures.isEmpty(), 10000);
    QVERIFY2(speech.ready(), "the engine did not start");
    const QString first =
        QStringLiteral("Crossword view, with the across clues and the down clues beside the grid");
    const QString second = QStringLiteral("Animals of the farm");

    // Each text is first measured alone to set the scale, since the speed of the voice is not
    // known beforehand. loudSpanMs() returns after a stretch of quiet, which keeps one measurement
    // out of the next.
    const qint64 firstAlone = sink.loudSpanMs([&] { speech.speakText(first); });
    const qint64 secondAlone = sink.loudSpanMs([&] { speech.speakText(second); });
    // Makes sure both measurements are real before they are used as a scale; a -1 or a stray click
    // would make the comparisons below meaningless.
    QVERIFY2(firstAlone > 1500 && secondAlone > 300,
             qPrintable(QStringLiteral("%1 ms and %2 ms heard; %3")
                            .arg(firstAlone)
                            .arg(secondAlone)
                            .arg(sink.errors())));

    // The event loop does not run between the two calls, which makes the texts parts of one
    // answer.
    const qint64 both = sink.loudSpanMs([&] {
        speech.speakText(first);
        speech.speakText(second);
    });
    // If the texts last 4000 and 1000 ms alone, at least 4500 ms must be heard. Had the second cut
    // off the first, little more than its own 1000 ms would be left. The tenth allows for
    // variation between runs.
    QVERIFY2(both >= (firstAlone + secondAlone) * 9 / 10,
             qPrintable(QStringLiteral("the two texts of one answer took %1 ms, alone %2 + %3 ms")
                            .arg(both)
                            .arg(firstAlone)
                            .arg(secondAlone)));

    const qint64 cut = sink.loudSpanMs([&] {
        speech.speakText(first);
        // Going back to the event loop makes the next text the answer to a later event, and gives
        // the first one time to become audible.
        QTest::qWait(400); // the student presses the next key
        speech.speakText(second);
    });
    // With 4000 and 1000 ms alone the limit is 3750 ms. A text cut after about 400 ms leaves
    // roughly 1400 ms, whereas both in full would take about 5000 ms.
    QVERIFY2(cut < (firstAlone + secondAlone) * 3 / 4,
             qPrintable(QStringLiteral("a later key's text did not cut off the one before: "
                                       "%1 ms, alone %2 + %3 ms")
                            .arg(cut)
                            .arg(firstAlone)
                            .arg(secondAlone)));
    QVERIFY(started.failures.isEmpty());
}

void SpeechTest::theVoiceKeepsToItself_data() {
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QStringList>("tuning"); // what is set on the server, in order
    QTest::addRow("nothing chosen: the server's voice and tuning stay the user's")
        << false << QStringList{};
    QTest::addRow("chosen in Speech Settings")
        << true
        << QStringList{"SET SELF SYNTHESIS_VOICE English (America)", "SET SELF RATE 50",
                       "SET SELF PITCH -25", "SET SELF VOLUME 50"};
}

// A screen reader speaks through the same speech-dispatcher: the program's voice cancels
// only its own messages, and sends no voice, rate, pitch or volume the user did not choose.
void SpeechTest::theVoiceKeepsToItself() {
    QFETCH(bool, chosen);
    QFETCH(QStringList, tuning);
    FakeSpeechServer server(FakeSpeechServer::Silence::Never);
    QVERIFY(server.listening());
    if (chosen)
        writeSpeechSettings(*store_, {QStringLiteral("speechd"),
                                      QStringLiteral("English (America)"), 0.5, -0.25, 0.75});
    Started started(*store_, {QStringLiteral("speechd")});
    QtSpeech& speech = started.speech;
    speech.setSelfVoicing(true);
    speech.startSpeech(0, QString(), 0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(speech.ready() || !started.failures.isEmpty(), 5000);
    QVERIFY(speech.ready());
    speech.speakText(QStringLiteral("first"));
    QTRY_VERIFY(server.commands().contains(QStringLiteral("first")));
    speech.speakText(QStringLiteral("second")); // a later key: cuts off the first
    QTRY_VERIFY(server.commands().contains(QStringLiteral("second")));
    speech.endSpeech();
    const auto cancels = [&server] {
        QStringList found;
        for (const QString& command : server.commands())
            if (command.startsWith(QStringLiteral("CANCEL"), Qt::CaseInsensitive))
                found.append(command);
        return found;
    };
    QTRY_COMPARE(cancels(), (QStringList{"CANCEL SELF", "CANCEL SELF"}));
    const QStringList tunes = {
        QStringLiteral("SET SELF SYNTHESIS_VOICE"), QStringLiteral("SET SELF RATE"),
        QStringLiteral("SET SELF PITCH"),           QStringLiteral("SET SELF VOLUME"),
        QStringLiteral("SET SELF LANGUAGE"),        QStringLiteral("SET SELF VOICE_TYPE")};
    QStringList sent;
    for (const QString& command : server.commands())
        for (const QString& tune : tunes)
            if (command.startsWith(tune, Qt::CaseInsensitive))
                sent.append(command);
    QCOMPARE(sent, tuning);
}

// The real speech-dispatcher engine, pointed at a server that hangs: at once, or once it
// is asked to speak. Nothing the caller does waits for it, the hang is reported once, and
// closing does not wait for the server.
void SpeechTest::aStalledServerHoldsUpNeitherTheCallerNorClosing_data() {
    QTest::addColumn<FakeSpeechServer::Silence>("silence");
    QTest::addRow("never answers") << FakeSpeechServer::Silence::FromStart;
    QTest::addRow("stops answering when asked to speak") << FakeSpeechServer::Silence::FromSpeaking;
}

void SpeechTest::aStalledServerHoldsUpNeitherTheCallerNorClosing() {
    QFETCH(FakeSpeechServer::Silence, silence);
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        QUILLORY_SKIP_WITHOUT("the speech-dispatcher engine of Qt is not installed");
    // Has to be listening before startSpeech() lets the engine look for a server.
    FakeSpeechServer server(silence);
    QVERIFY(server.listening());
    // Held by pointer so that the test can choose the moment of destruction and time it.
    auto started = std::make_unique<Started>(*store_, QStringList{QStringLiteral("speechd")});
    QtSpeech& speech = started->speech;
    speech.setSelfVoicing(true);

    QElapsedTimer clock;
    clock.start();
    speech.startSpeech(0, QString(), 0, 1);
    speech.speakText(QStringLiteral("first"));
    QVERIFY2(clock.elapsed() < kResponsiveMs, qPrintable(QString::number(clock.elapsed())));
    // The calls returning quickly is not enough: work they posted to this thread could still block
    // it, so the event loop is timed as well.
    QVERIFY(msToHandleAnEvent() < kResponsiveMs);
    clock.restart();
    speech.speakText(QStringLiteral("second")); // the answer to a later event
    QVERIFY2(clock.elapsed() < kResponsiveMs, qPrintable(QString::number(clock.elapsed())));

    // This server answers until it is asked to speak, so the engine does become ready. With the
    // other kind it does not, and the test goes straight on to the failure.
    if (silence == FakeSpeechServer::Silence::FromSpeaking) {
        QTRY_VERIFY_WITH_TIMEOUT(speech.ready(), 5000);
        // What was said while the engine started: the newest answer only.
        QTRY_VERIFY(server.commands().contains(QStringLiteral("second")));
        // Looked at after "second" has arrived: had "first" been sent before it, it would be among
        // the commands by now.
        QVERIFY(!server.commands().contains(QStringLiteral("first")));
        // The server has stopped answering at "second", so both a further text and endSpeech()
        // meet an engine that hangs.
        clock.restart();
        speech.speakText(QStringLiteral("third"));
        speech.endSpeech();
        QVERIFY(clock.elapsed() < kResponsiveMs);
        QVERIFY(msToHandleAnEvent() < kResponsiveMs);
    }

    QTRY_COMPARE_WITH_TIMEOUT(started->failures.size(), 1, 5000);
    QCOMPARE(started->failures.first().number(), int(kErrComponentUnavailable));
    QVERIFY(!speech.ready());
    // Gone: what is said now is dropped at once, and the hang is not reported again.
    speech.speakText(QStringLiteral("dropped"));
    // Gives a late command or a second report the chance to come through before the two checks
    // below rule them out.
    QVERIFY(msToHandleAnEvent() >= 0);
    QVERIFY(!server.commands().contains(QStringLiteral("dropped")));
    QCOMPARE(started->failures.size(), 1);

    clock.restart();
    // speech refers into this object and must not be used from here on.
    started.reset();
    QVERIFY2(clock.elapsed() < kClosingMs, qPrintable(QString::number(clock.elapsed())));
}

// Voices as speech-dispatcher lists them, in its order: the first is not English.
void SpeechTest::withoutAStoredVoiceTheUsersLanguageElseEnglish_data() {
    QTest::addColumn<QStringList>("voices"); // name=locale
    QTest::addColumn<QString>("userLocale");
    QTest::addColumn<QString>("chosen");
    // The order matters: Bishnupriya Manipuri comes first to catch a choice of simply the first
    // voice, and Caribbean English comes before American to tell the first English voice from the
    // preferred one.
    const QStringList listed{"Bishnupriya Manipuri=bn_IN",
                             "English (Caribbean)=en_JM",
                             "English (Great Britain)=en_GB",
                             "English (America)=en_US",
                             "German=de_DE",
                             "Swiss German=de_CH",
                             "Hindi=hi_IN"};
    QTest::addRow("C locale: English of America") << listed << "C"
                                                  << "English (America)";
    QTest::addRow("POSIX locale: the same") << listed << "POSIX"
                                            << "English (America)";
    QTest::addRow("German in Germany") << listed << "de_DE"
                                       << "German";
    QTest::addRow("German in Switzerland: its own voice") << listed << "de_CH"
                                                          << "Swiss German";
    // No voice has the locale de_AT, so the language alone decides, and de_DE is listed before
    // de_CH.
    QTest::addRow("German in Austria: the first German") << listed << "de_AT"
                                                         << "German";
    QTest::addRow("English in Britain") << listed << "en_GB"
                                        << "English (Great Britain)";
    // A user whose language is English gets the first English voice listed, here en_JM. The
    // preference for American English applies when falling back from another language.
    QTest::addRow("English elsewhere: the first English") << listed << "en_AU"
                                                          << "English (Caribbean)";
    QTest::addRow("no Finnish voice: English") << listed << "fi_FI"
                                               << "English (America)";
    // The fallback to English looks at the user's country first: cy_GB leads to en_GB, while
    // fi_FI, with no English voice of its own country, leads to en_US.
    QTest::addRow("no Welsh voice: English of Britain") << listed << "cy_GB"
                                                        << "English (Great Britain)";
    // An empty name means that no voice is chosen.
    QTest::addRow("neither the language nor English: the engine's own")
        << QStringList{"Bishnupriya Manipuri=bn_IN", "German=de_DE"} << "fr_FR"
        << "";
    QTest::addRow("no voices") << QStringList{} << "C"
                               << "";
}

void SpeechTest::withoutAStoredVoiceTheUsersLanguageElseEnglish() {
    QFETCH(QStringList, voices);
    QFETCH(QString, userLocale);
    QFETCH(QString, chosen);
    QList<VoiceEntry> entries;
    // Splits at the first equals sign: "German=de_DE" becomes the name "German" and the locale
    // de_DE.
    for (const QString& voice : voices)
        entries.append({voice.section(u'=', 0, 0), QLocale(voice.section(u'=', 1))});
    QCOMPARE(defaultVoice(entries, QLocale(userLocale)), chosen);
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
    // Rate and pitch are held between -1 and 1 and volume to at most 1, so 3, -7 and 1.5 become 1,
    // -1 and 1.
    QTest::addRow("out of range: held to the limits")
        << QStringList{"speechd", "", "3", "-7", "1.5"} << "speechd"
        << "" << 1.0 << -1.0 << 1.0;
    QTest::addRow("not numbers: defaults")
        << QStringList{"speechd", "", "fast", "", "loud"} << "speechd"
        << "" << 0.0 << 0.0 << 1.0;
    // Qt reads these texts as numbers, so a check for failed conversion does not catch them. Pitch
    // shows the difference from mere limiting: -inf gives the default 0 and not the limit -1.
    QTest::addRow("not finite: defaults")
        << QStringList{"speechd", "", "nan", "-inf", "inf"} << "speechd"
        << "" << 0.0 << 0.0 << 1.0;
}

void SpeechTest::settingsAreKeptInTheStore() {
    QFETCH(QStringList, stored);
    QFETCH(QString, engine);
    QFETCH(QString, voice);
    QFETCH(double, rate);
    QFETCH(double, pitch);
    QFETCH(double, volume);
    // In the same order as the texts in the stored column, since the loop below pairs them by
    // position.
    const QStringList names{"SpeechEngine", "SpeechVoice", "SpeechRate", "SpeechPitch",
                            "SpeechVolume"};
    // Writes the raw texts past writeSpeechSettings(), which lets a row store values that are no
    // valid settings. An empty list writes nothing and leaves the defaults to be read.
    for (qsizetype i = 0; i < stored.size(); ++i)
        store_->writeSetting(kSettingsKey, names[i], stored[i], REG_SZ);

    const SpeechSettings read = readSpeechSettings(*store_);
    QCOMPARE(read.engine, engine);
    QCOMPARE(read.voice, voice);
    QCOMPARE(read.rate, rate);
    QCOMPARE(read.pitch, pitch);
    QCOMPARE(read.volume, volume);

    // Values already brought into range must come back unchanged from a further write and read.
    writeSpeechSettings(*store_, read);
    QCOMPARE(readSpeechSettings(*store_), read);
}

void SpeechTest::theSettingsDialogIsTheOneTheWindowInstalled() {
    // Not started: opening the settings dialog must work without a running engine.
    QtSpeech speech(*store_, {QStringLiteral("no-such-engine")});
    speech.speechSettingsDialog(); // none installed yet: nothing happens
    int opened = 0;
    speech.setSettingsDialog([&opened](QtSpeech&) { ++opened; });
    speech.speechSettingsDialog();
    QCOMPARE(opened, 1);
}

// Runs the tests with a QCoreApplication, which supplies the event loop they wait on without
// needing a display.
QTEST_GUILESS_MAIN(SpeechTest)
#include "tst_speech.moc"
