#include "audio/SpeechEngine.h"

#include "audio/VoiceChoice.h"

#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

namespace quillory {

QStringList speechEngineCandidates(const QString& stored, const QStringList& order,
                                   const QStringList& installed) {
    QStringList candidates;
    if (!stored.isEmpty())
        candidates.append(stored);
    for (const QString& name : order)
        if (!candidates.contains(name))
            candidates.append(name);
    candidates.removeIf([&installed](const QString& name) { return !installed.contains(name); });
    return candidates;
}

namespace {

// A working engine begins a text within a moment; this is far beyond that.
constexpr int kStartGuardMs = 3000;

bool replacesTextBeingSaid(const QString& engine) {
    return engine == QStringLiteral("flite");
}

} // namespace

SpeechEngine::SpeechEngine(QLocale userLocale)
    : userLocale_(std::move(userLocale)), utterances_([this](const QString& text) {
          if (speech_)
              speech_->say(text);
          startGuard_.start();
      }),
      startGuard_(this) {
    startGuard_.setSingleShot(true);
    startGuard_.setInterval(kStartGuardMs);
    connect(&startGuard_, &QTimer::timeout, this, [this] { utterances_.startOverdue(); });
}

SpeechEngine::~SpeechEngine() = default;

// An engine that comes up but reports a problem (no daemon to talk to, no audio device
// to speak on) would leave the user with a voice that never speaks: it counts as not
// started, so the program says so and runs without self-voicing.
std::unique_ptr<QTextToSpeech> SpeechEngine::open(const QString& name) {
    if (!installed_.contains(name))
        return nullptr;
    auto speech = std::make_unique<QTextToSpeech>(name);
    // The flite engine, loaded and able to speak, still gives the reason "initialization"
    // without a word of text; only a problem the engine can name stops it.
    const bool namedProblem = speech->errorReason() != QTextToSpeech::ErrorReason::NoError &&
                              !speech->errorString().isEmpty();
    if (speech->state() == QTextToSpeech::Error || namedProblem || speech->engine() != name)
        return nullptr;
    // A text the engine cannot read is that text's problem; anything else means
    // nothing more will be heard.
    connect(speech.get(), &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason reason, const QString& text) {
                if (reason != QTextToSpeech::ErrorReason::Input)
                    emit broke(text);
            });
    connect(speech.get(), &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { stateChanged(state); });
    return speech;
}

void SpeechEngine::start(const SpeechSettings& stored, const QStringList& order) {
    installed_ = QTextToSpeech::availableEngines();
    for (const QString& name : speechEngineCandidates(stored.engine, order, installed_)) {
        speech_ = open(name);
        if (speech_) {
            listVoices();
            SpeechSettings settings = stored;
            settings.engine = name;
            emit started(tuned(settings));
            return;
        }
    }
    const QStringList considered =
        speechEngineCandidates(stored.engine, order, order + QStringList{stored.engine});
    emit startFailed(QStringLiteral("no speech engine could be started (tried ") +
                     considered.join(QStringLiteral(", ")) + QStringLiteral(")"));
}

// The voices of the user's language and of English: the ones chosen among and offered in
// the settings. The engine lists voices one language at a time, and going through all of
// them takes seconds with speech-dispatcher.
void SpeechEngine::listVoices() {
    voices_.clear();
    const QList<QLocale> locales = speech_->availableLocales();
    for (const QLocale& locale : locales) {
        if (locale.language() != userLocale_.language() && locale.language() != QLocale::English)
            continue;
        speech_->setLocale(locale);
        const QList<QVoice> available = speech_->availableVoices();
        for (const QVoice& voice : available)
            if (!listed(voice.name()))
                voices_.append({voice, locale});
    }
}

const SpeechEngine::Listed* SpeechEngine::listed(const QString& name) const {
    for (const Listed& entry : voices_)
        if (entry.voice.name() == name)
            return &entry;
    return nullptr;
}

// A stored voice the engine no longer has, or none stored, leaves the voice of the
// user's language.
SpeechReport SpeechEngine::tuned(const SpeechSettings& settings) {
    SpeechReport report{installed_, {}, settings};
    QList<VoiceEntry> entries;
    for (const Listed& entry : voices_) {
        report.voices.append(entry.voice.name());
        entries.append({entry.voice.name(), entry.locale});
    }
    const Listed* voice = listed(settings.voice);
    if (!voice) {
        report.settings.voice.clear();
        voice = listed(defaultVoice(entries, userLocale_));
    }
    if (voice) {
        speech_->setLocale(voice->locale);
        speech_->setVoice(voice->voice);
    }
    speech_->setRate(settings.rate);
    speech_->setPitch(settings.pitch);
    speech_->setVolume(settings.volume);
    return report;
}

// The guard runs from a text given to the engine until it begins.
void SpeechEngine::stateChanged(int state) {
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        utterances_.begun();
        break;
    case QTextToSpeech::Ready:
        utterances_.ended();
        break;
    case QTextToSpeech::Error:
        utterances_.failed();
        break;
    default:
        break;
    }
    if (!utterances_.awaitingStart())
        startGuard_.stop();
}

// A speech-dispatcher engine cuts off a text only while it is speaking, and learns that
// it is a moment after it began: stopping it first cuts off a text just given to it as
// well. The flite engine needs no stop: a new text replaces the sound stream of the one
// before at once. Stopping it would destroy that stream's player, and a player destroyed
// just as its text ends can still be called by the sound server, which crashes the
// program when the student presses a key at that moment.
void SpeechEngine::say(const QString& text, bool interrupt) {
    if (!speech_ || text.isEmpty())
        return;
    if (interrupt) {
        utterances_.clear();
        if (!replacesTextBeingSaid(speech_->engine()))
            speech_->stop();
    }
    utterances_.speak(text, interrupt);
}

void SpeechEngine::stop() {
    utterances_.clear();
    startGuard_.stop();
    if (speech_)
        speech_->stop();
}

void SpeechEngine::tune(const SpeechSettings& settings) {
    if (speech_)
        tuned(settings);
}

void SpeechEngine::switchEngine(const SpeechSettings& settings) {
    auto started = open(settings.engine);
    if (!started) {
        emit switched(false, {});
        return;
    }
    utterances_.clear();
    speech_ = std::move(started);
    listVoices();
    emit switched(true, tuned(settings));
}

void SpeechEngine::close() {
    utterances_.clear();
    startGuard_.stop();
    speech_.reset();
    voices_.clear();
    thread()->quit();
}

} // namespace quillory
