#include "audio/QtSpeech.h"

#include "platform/RuntimeError.h"

#include <QTextToSpeech>
#include <QVoice>

namespace quillory {

QStringList QtSpeech::defaultEngineOrder() {
    return {QStringLiteral("speechd"), QStringLiteral("flite")};
}

QtSpeech::QtSpeech(SettingsStore store, QStringList engineOrder)
    : store_(std::move(store)), engineOrder_(std::move(engineOrder)) {}

QtSpeech::~QtSpeech() = default;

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

// An engine that comes up but reports a problem (no daemon to talk to, no audio device
// to speak on) would leave the user with a voice that never speaks: it counts as not
// started, so the program says so and runs without self-voicing.
std::unique_ptr<QTextToSpeech> QtSpeech::startEngine(const QString& name) const {
    if (!QTextToSpeech::availableEngines().contains(name))
        return nullptr;
    auto speech = std::make_unique<QTextToSpeech>(name);
    if (speech->state() == QTextToSpeech::Error ||
        speech->errorReason() != QTextToSpeech::ErrorReason::NoError || speech->engine() != name)
        return nullptr;
    return speech;
}

void QtSpeech::startSpeech(qint32, const QString&, qint32, qint32) {
    settings_ = readSpeechSettings(store_);
    const QStringList candidates =
        speechEngineCandidates(settings_.engine, engineOrder_, QTextToSpeech::availableEngines());
    for (const QString& name : candidates) {
        speech_ = startEngine(name);
        if (speech_) {
            settings_.engine = name;
            tune(settings_);
            return;
        }
    }
    const QStringList considered = speechEngineCandidates(
        settings_.engine, engineOrder_, engineOrder_ + QStringList{settings_.engine});
    throw RuntimeError::of(kErrComponentUnavailable,
                           QStringLiteral("no speech engine could be started (tried ") +
                               considered.join(QStringLiteral(", ")) + QStringLiteral(")"));
}

void QtSpeech::tune(SpeechSettings settings) {
    settings_.voice.clear();
    const QList<QVoice> available = speech_->availableVoices();
    for (const QVoice& voice : available) {
        if (voice.name() == settings.voice) {
            speech_->setVoice(voice);
            settings_.voice = voice.name();
        }
    }
    speech_->setRate(settings.rate);
    speech_->setPitch(settings.pitch);
    speech_->setVolume(settings.volume);
    settings_.rate = settings.rate;
    settings_.pitch = settings.pitch;
    settings_.volume = settings.volume;
}

void QtSpeech::speakText(const QString& text) {
    if (selfVoicing_ && speech_)
        speech_->say(text);
}

void QtSpeech::endSpeech() {
    if (speech_)
        speech_->stop();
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
    speech_.reset();
}

QStringList QtSpeech::engines() const {
    return QTextToSpeech::availableEngines();
}

QStringList QtSpeech::voices() const {
    QStringList names;
    if (speech_) {
        const QList<QVoice> available = speech_->availableVoices();
        for (const QVoice& voice : available)
            names.append(voice.name());
    }
    return names;
}

QString QtSpeech::engine() const {
    return speech_ ? speech_->engine() : QString();
}

bool QtSpeech::apply(const SpeechSettings& settings) {
    if (!speech_ || settings.engine != speech_->engine()) {
        auto started = startEngine(settings.engine);
        if (!started)
            return false;
        speech_ = std::move(started);
        settings_.engine = settings.engine;
    }
    tune(settings);
    return true;
}

void QtSpeech::preview(const QString& text) {
    if (speech_)
        speech_->say(text);
}

} // namespace quillory
