#include "audio/QtSpeech.h"

#include "platform/RuntimeError.h"

#include <QDeadlineTimer>
#include <QThread>

namespace quillory {

QStringList QtSpeech::defaultEngineOrder() {
    return {QStringLiteral("speechd"), QStringLiteral("flite")};
}

QtSpeech::QtSpeech(SettingsStore store, QStringList engineOrder, SpeechTimeouts timeouts)
    : store_(std::move(store)), engineOrder_(std::move(engineOrder)), timeouts_(timeouts) {
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        fail(stage_ == Stage::Starting ? QStringLiteral("the speech engine did not start in time")
                                       : QStringLiteral("the speech engine stopped answering"));
    });
}

QtSpeech::~QtSpeech() {
    releaseSpeech();
}

void QtSpeech::startSpeech(qint32, const QString&, qint32, qint32) {
    if (stage_ != Stage::Idle)
        return;
    known_.settings = readSpeechSettings(store_);
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    engine_ = new SpeechEngine(QLocale::system());
    engine_->moveToThread(thread_);
    connect(thread_, &QThread::finished, engine_, &QObject::deleteLater);
    // Queued: the engine's thread reports, this one acts.
    connect(engine_, &SpeechEngine::started, this, &QtSpeech::engineStarted);
    connect(engine_, &SpeechEngine::startFailed, this, &QtSpeech::fail);
    connect(engine_, &SpeechEngine::switched, this, &QtSpeech::engineSwitched);
    connect(engine_, &SpeechEngine::broke, this, &QtSpeech::fail);
    connect(engine_, &SpeechEngine::answered, this, &QtSpeech::answered);
    thread_->start();
    stage_ = Stage::Starting;
    post([stored = known_.settings,
          order = engineOrder_](SpeechEngine& engine) { engine.start(stored, order); },
         timeouts_.start);
}

// Every request is answered once the engine has carried it out, in the order posted; one
// left unanswered for longer than its bound means the engine hangs, and no later request
// would be heard either.
void QtSpeech::post(Request request, std::chrono::milliseconds bound) {
    bounds_.push_back(bound);
    if (bounds_.size() == 1)
        watchdog_.start(bound);
    QMetaObject::invokeMethod(
        engine_,
        [engine = engine_, request = std::move(request)] {
            request(*engine);
            emit engine->answered();
        },
        Qt::QueuedConnection);
}

void QtSpeech::answered() {
    if (stage_ != Stage::Ready && stage_ != Stage::Starting)
        return;
    bounds_.pop_front();
    if (bounds_.empty())
        watchdog_.stop();
    else
        watchdog_.start(bounds_.front());
}

void QtSpeech::engineStarted(const SpeechReport& report) {
    if (stage_ != Stage::Starting)
        return;
    stage_ = Stage::Ready;
    known_ = report;
    const QStringList waiting = std::exchange(waiting_, {});
    for (qsizetype i = 0; i < waiting.size(); ++i)
        post([text = waiting[i],
              interrupt = i == 0](SpeechEngine& engine) { engine.say(text, interrupt); },
             timeouts_.answer);
    notify(Change::Ready);
}

void QtSpeech::engineSwitched(bool ok, const SpeechReport& report) {
    if (stage_ != Stage::Ready)
        return;
    if (ok)
        known_ = report;
    notify(ok ? Change::EngineChanged : Change::EngineRefused);
}

void QtSpeech::fail(const QString& description) {
    if (stage_ != Stage::Starting && stage_ != Stage::Ready)
        return;
    stage_ = Stage::Unavailable;
    watchdog_.stop();
    bounds_.clear();
    waiting_.clear();
    if (unavailable_)
        unavailable_(RuntimeError::of(kErrComponentUnavailable, description));
}

void QtSpeech::notify(Change change) {
    if (listener_)
        listener_(change);
}

// The first text of an answer ends the one before; the event loop's next turn starts the
// next answer.
void QtSpeech::say(const QString& text) {
    const bool interrupt = !answering_;
    if (!answering_) {
        answering_ = true;
        QMetaObject::invokeMethod(
            this, [this] { answering_ = false; }, Qt::QueuedConnection);
    }
    if (stage_ == Stage::Starting) {
        if (interrupt)
            waiting_.clear();
        waiting_.append(text);
    } else if (stage_ == Stage::Ready) {
        post([text, interrupt](SpeechEngine& engine) { engine.say(text, interrupt); },
             timeouts_.answer);
    }
}

void QtSpeech::speakText(const QString& text) {
    if (selfVoicing_)
        say(text);
}

// A text the student asked for is shown instead when it cannot be heard, so the
// component must not take it in silence.
void QtSpeech::speakAsked(const QString& text) {
    if (stage_ != Stage::Starting && stage_ != Stage::Ready)
        throw RuntimeError::of(kErrComponentUnavailable,
                               QStringLiteral("the speech engine is not available"));
    say(text);
}

void QtSpeech::endSpeech() {
    waiting_.clear();
    if (stage_ == Stage::Ready)
        post([](SpeechEngine& engine) { engine.stop(); }, timeouts_.answer);
}

void QtSpeech::speechCue() {}

void QtSpeech::speechSettingsDialog() {
    if (dialog_)
        dialog_(*this);
}

// Switching off lets what is being said finish, so "voice off" is heard whole.
void QtSpeech::setSelfVoicing(bool on) {
    selfVoicing_ = on;
}

void QtSpeech::releaseSpeech() {
    if (!thread_)
        return;
    stage_ = Stage::Released;
    watchdog_.stop();
    bounds_.clear();
    waiting_.clear();
    known_ = SpeechReport{};
    QMetaObject::invokeMethod(engine_, &SpeechEngine::close, Qt::QueuedConnection);
    if (thread_->wait(QDeadlineTimer(timeouts_.release)))
        delete thread_;
    // Otherwise the engine is stuck inside the speech library, waiting for a server that
    // does not answer. Ending its thread by force could leave that library's locks held
    // for the rest of the process, and waiting would hang the program's exit: the thread
    // and the engine are left behind on purpose, to go with the process. Should the
    // server answer after all, the thread carries out the close asked for above.
    thread_ = nullptr;
    engine_ = nullptr;
}

QString QtSpeech::engine() const {
    return stage_ == Stage::Ready ? known_.settings.engine : QString();
}

// A voice the engine does not list stands for its default, as the engine itself would
// take it.
void QtSpeech::apply(const SpeechSettings& settings) {
    if (stage_ != Stage::Ready)
        return;
    if (settings.engine != known_.settings.engine) {
        SpeechSettings chosen = settings;
        chosen.tuned = true;
        post([chosen](SpeechEngine& engine) { engine.switchEngine(chosen); }, timeouts_.start);
        return;
    }
    known_.settings = settings;
    // Only the dialog applies settings: from now on they are the user's choice.
    known_.settings.tuned = true;
    if (!known_.voices.contains(settings.voice))
        known_.settings.voice.clear();
    post([settings = known_.settings](SpeechEngine& engine) { engine.tune(settings); },
         timeouts_.answer);
}

void QtSpeech::preview(const QString& text) {
    say(text);
}

} // namespace quillory
