#pragma once

#include "audio/SpeechSettings.h"
#include "audio/UtteranceQueue.h"

#include "audio/VoiceChoice.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace quillory {

class VoiceOutput;

// The engines to try at start, in order: the one kept in the settings, then the
// default order, each once, leaving out any not installed.
QStringList speechEngineCandidates(const QString& stored, const QStringList& order,
                                   const QStringList& installed);

// What the engine reports once it is up or has changed: what the settings dialog lists and
// the settings in use (an empty voice: the default voice of the user's language).
struct SpeechReport {
    QStringList engines; // installed on this machine
    QStringList voices;  // of the engine in use
    SpeechSettings settings;
};

// The speech engine on a thread of its own: speech-dispatcher through its own client,
// any other engine through Qt TextToSpeech. Any call may wait for as long as the speech
// server takes to answer, which can be for ever, so this object never lives on the
// user-interface thread: it is moved to a worker thread and called by queued invocations,
// and it answers with queued signals.
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    explicit SpeechEngine(QLocale userLocale);
    ~SpeechEngine() override;

    // Starts the first candidate engine that comes up and tunes it: started, else
    // startFailed.
    void start(const SpeechSettings& stored, const QStringList& order);
    // A text that interrupts cuts off what is being said and drops what waits; one that
    // follows is heard after them, whole.
    void say(const QString& text, bool interrupt);
    void stop();
    // Voice, rate, pitch and volume on the engine in use.
    void tune(const SpeechSettings& settings);
    // Another engine; the one in use stays when it will not start.
    void switchEngine(const SpeechSettings& settings);
    // Lets the engine go and ends the thread's event loop.
    void close();

signals:
    void started(const quillory::SpeechReport& report);
    void startFailed(const QString& description);
    void switched(bool ok, const quillory::SpeechReport& report);
    // The engine in use reported that it cannot speak.
    void broke(const QString& description);
    // Sent by whoever posts a request once the engine has carried it out.
    void answered();

private:
    std::unique_ptr<VoiceOutput> open(const QString& name);
    void listVoices();
    bool listed(const QString& name) const;
    SpeechReport tuned(const SpeechSettings& settings);
    void followStart();

    QLocale userLocale_;
    QStringList installed_;
    std::unique_ptr<VoiceOutput> speech_;
    QList<VoiceEntry> voices_;
    UtteranceQueue utterances_;
    // A text the engine took but never began to say would hold up every text after it.
    QTimer startGuard_;
};

} // namespace quillory
