#pragma once

#include "audio/Speech.h"
#include "audio/SpeechEngine.h"
#include "audio/SpeechTuning.h"
#include "platform/SettingsStore.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

class QThread;

namespace quillory {

// How long the speech engine may take. Starting can mean spawning the speech server and
// listing its voices, which takes a few seconds on a cold start; anything else is answered
// at once by a working engine.
struct SpeechTimeouts {
    std::chrono::milliseconds start{8000};
    std::chrono::milliseconds answer{3000};
    // How long closing waits for the engine to let go.
    std::chrono::milliseconds release{500};
};

// The self-voicing component over Qt TextToSpeech. It starts the engine kept in the
// settings, else the first of its engine order that comes up, and speaks only while its
// self-voicing mode is on.
//
// The engine runs on a thread of its own and every call here only posts a request to it,
// so a speech server that is slow to start or never answers holds up neither the window
// nor a key. What is said before the engine is ready is kept, the newest answer replacing
// older, and said once it is.
//
// The texts said while handling one event (a key, a click, a timer) are one answer: the
// first cuts off what is still being said, the others follow it, each heard whole. An
// engine that does not come up, or leaves a request unanswered for
// too long, makes the component unavailable: it reports that once and then drops every
// request.
class QtSpeech final : public QObject, public Speech, public SpeechTuning {
public:
    using SettingsDialog = std::function<void(QtSpeech&)>;

    // speech-dispatcher first: it follows the desktop's own speech setup; flite needs no
    // daemon and serves where speech-dispatcher is not running.
    static QStringList defaultEngineOrder();

    explicit QtSpeech(SettingsStore store = SettingsStore(),
                      QStringList engineOrder = defaultEngineOrder(), SpeechTimeouts timeouts = {});
    ~QtSpeech() override;

    // The constant arguments of the start-up call carry nothing here. Returns at once;
    // an engine that cannot start is reported through whenUnavailable.
    void startSpeech(qint32 a, const QString& b, qint32 c, qint32 d) override;
    void speakText(const QString& text) override;
    void speakAsked(const QString& text) override;
    void endSpeech() override;
    // Nothing to do: the component keeps no state that a rebuilt puzzle makes stale.
    void speechCue() override;
    // Opens the dialog the window installed; without one it does nothing.
    void speechSettingsDialog() override;
    void setSelfVoicing(bool on) override;
    void releaseSpeech() override;
    void whenUnavailable(UnavailableReport report) override { unavailable_ = std::move(report); }

    bool ready() const override { return stage_ == Stage::Ready; }
    QStringList engines() const override { return known_.engines; }
    QStringList voices() const override { return known_.voices; }
    SpeechSettings current() const override { return known_.settings; }
    void apply(const SpeechSettings& settings) override;
    void preview(const QString& text) override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    void setSettingsDialog(SettingsDialog dialog) { dialog_ = std::move(dialog); }
    SettingsStore& settingsStore() { return store_; }
    bool selfVoicing() const { return selfVoicing_; }
    // The engine in use, empty until it is ready and after release.
    QString engine() const;

private:
    enum class Stage { Idle, Starting, Ready, Unavailable, Released };
    using Request = std::function<void(SpeechEngine&)>;

    void post(Request request, std::chrono::milliseconds bound);
    void answered();
    void say(const QString& text);
    void engineStarted(const SpeechReport& report);
    void engineSwitched(bool ok, const SpeechReport& report);
    void fail(const QString& description);
    void notify(Change change);

    SettingsStore store_;
    QStringList engineOrder_;
    SpeechTimeouts timeouts_;
    Stage stage_ = Stage::Idle;
    QThread* thread_ = nullptr;
    SpeechEngine* engine_ = nullptr;
    QTimer watchdog_;
    std::deque<std::chrono::milliseconds> bounds_; // of the requests not yet answered
    QStringList waiting_;
    bool answering_ = false; // a text of the event being handled was said
    SpeechReport known_;
    bool selfVoicing_ = false;
    SettingsDialog dialog_;
    UnavailableReport unavailable_;
    Listener listener_;
};

} // namespace quillory
