#include "audio/SpeechEngine.h"

#include "audio/QtVoice.h"
#include "audio/SpeechdVoice.h"
#include "audio/VoiceChoice.h"

#include <QTextToSpeech>
#include <QThread>

#include <algorithm>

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

const QString kSpeechDispatcher = QStringLiteral("speechd");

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

// speech-dispatcher is always spoken to through its own client, whose stop is this
// program's alone; Qt's plugin for it would cancel a screen reader's speech as well.
std::unique_ptr<VoiceOutput> SpeechEngine::open(const QString& name) {
    if (!installed_.contains(name))
        return nullptr;
    std::unique_ptr<VoiceOutput> voice;
    if (name == kSpeechDispatcher) {
        QString problem;
        voice = SpeechdVoice::open(&problem);
    } else {
        voice = QtVoice::open(name);
    }
    if (!voice)
        return nullptr;
    connect(voice.get(), &VoiceOutput::broke, this, &SpeechEngine::broke);
    connect(voice.get(), &VoiceOutput::begun, this, [this] {
        utterances_.begun();
        followStart();
    });
    connect(voice.get(), &VoiceOutput::ended, this, [this] {
        utterances_.ended();
        followStart();
    });
    connect(voice.get(), &VoiceOutput::failed, this, [this] {
        utterances_.failed();
        followStart();
    });
    return voice;
}

void SpeechEngine::start(const SpeechSettings& stored, const QStringList& order) {
    installed_ = QTextToSpeech::availableEngines();
    if (!installed_.contains(kSpeechDispatcher))
        installed_.append(kSpeechDispatcher);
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
// the settings.
void SpeechEngine::listVoices() {
    voices_ = speech_->voices([this](const QLocale& locale) {
        return locale.language() == userLocale_.language() || locale.language() == QLocale::English;
    });
}

bool SpeechEngine::listed(const QString& name) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&name](const VoiceEntry& entry) { return entry.name == name; });
}

// A stored voice the engine no longer has, or none stored, leaves the voice of the
// user's language; an engine that follows the desktop keeps the desktop's voice instead.
SpeechReport SpeechEngine::tuned(const SpeechSettings& settings) {
    SpeechReport report{installed_, {}, settings};
    for (const VoiceEntry& entry : std::as_const(voices_))
        report.voices.append(entry.name);
    QString voice = settings.voice;
    if (!listed(voice)) {
        report.settings.voice.clear();
        voice = speech_->followsDesktop() ? QString() : defaultVoice(voices_, userLocale_);
    }
    speech_->tune(voice, settings);
    return report;
}

// The guard runs from a text given to the engine until it begins.
void SpeechEngine::followStart() {
    if (!utterances_.awaitingStart())
        startGuard_.stop();
}

// An engine that cuts off a text only while it is speaking, and learns that it is a moment
// after it began, is stopped first, which cuts off a text just given to it as well.
void SpeechEngine::say(const QString& text, bool interrupt) {
    if (!speech_ || text.isEmpty())
        return;
    if (interrupt) {
        utterances_.clear();
        if (!speech_->replacesTextBeingSaid())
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
