#include "audio/QtVoice.h"

#include <QTextToSpeech>

namespace quillory {

// An engine that comes up but reports a problem (no daemon to talk to, no audio device
// to speak on) would leave the user with a voice that never speaks: it counts as not
// started, so the program says so and runs without self-voicing.
std::unique_ptr<QtVoice> QtVoice::open(const QString& name) {
    auto speech = std::make_unique<QTextToSpeech>(name);
    // The flite engine, loaded and able to speak, still gives the reason "initialization"
    // without a word of text; only a problem the engine can name stops it.
    const bool namedProblem = speech->errorReason() != QTextToSpeech::ErrorReason::NoError &&
                              !speech->errorString().isEmpty();
    if (speech->state() == QTextToSpeech::Error || namedProblem || speech->engine() != name)
        return nullptr;
    return std::unique_ptr<QtVoice>(new QtVoice(std::move(speech)));
}

QtVoice::QtVoice(std::unique_ptr<QTextToSpeech> speech) : speech_(std::move(speech)) {
    // A text the engine cannot read is that text's problem; anything else means
    // nothing more will be heard.
    connect(speech_.get(), &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason reason, const QString& text) {
                if (reason != QTextToSpeech::ErrorReason::Input)
                    emit broke(text);
            });
    connect(speech_.get(), &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { stateChanged(state); });
}

QtVoice::~QtVoice() = default;

QString QtVoice::engine() const {
    return speech_->engine();
}

// The engine lists voices one language at a time, and going through all of them takes
// seconds.
QList<VoiceEntry> QtVoice::voices(const LanguageWanted& wanted) {
    listed_.clear();
    QList<VoiceEntry> entries;
    const QList<QLocale> locales = speech_->availableLocales();
    for (const QLocale& locale : locales) {
        if (!wanted(locale))
            continue;
        speech_->setLocale(locale);
        const QList<QVoice> available = speech_->availableVoices();
        for (const QVoice& voice : available) {
            const bool known = std::any_of(listed_.begin(), listed_.end(), [&](const Listed& e) {
                return e.voice.name() == voice.name();
            });
            if (known)
                continue;
            listed_.append({voice, locale});
            entries.append({voice.name(), locale});
        }
    }
    return entries;
}

void QtVoice::say(const QString& text) {
    speech_->say(text);
}

void QtVoice::stop() {
    speech_->stop();
}

// The flite engine needs no stop: a new text replaces the sound stream of the one before
// at once. Stopping it would destroy that stream's player, and a player destroyed just as
// its text ends can still be called by the sound server, which crashes the program when
// the student presses a key at that moment.
bool QtVoice::replacesTextBeingSaid() const {
    return speech_->engine() == QStringLiteral("flite");
}

void QtVoice::tune(const QString& voice, const SpeechSettings& settings) {
    for (const Listed& entry : std::as_const(listed_)) {
        if (entry.voice.name() != voice)
            continue;
        speech_->setLocale(entry.locale);
        speech_->setVoice(entry.voice);
        break;
    }
    speech_->setRate(settings.rate);
    speech_->setPitch(settings.pitch);
    speech_->setVolume(settings.volume);
}

void QtVoice::stateChanged(int state) {
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        emit begun();
        break;
    case QTextToSpeech::Ready:
        emit ended();
        break;
    case QTextToSpeech::Error:
        emit failed();
        break;
    default:
        break;
    }
}

} // namespace quillory
