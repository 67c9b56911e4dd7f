#include "audio/Announcer.h"

#include "audio/ScreenReaderVoice.h"
#include "audio/SoundErrors.h"
#include "audio/SoundPlayer.h"
#include "audio/Speech.h"

#include <QFileInfo>

namespace quillory {
namespace {

// The kind argument ErrorString is asked with for the text of an error number.
constexpr qint16 kErrorTextKind = 9;

constexpr Prompt kEveryPrompt[] = {Prompt::Out,     Prompt::AtEdge,   Prompt::OutOf,
                                   Prompt::Words,   Prompt::Congrats, Prompt::YouGot,
                                   Prompt::Letters, Prompt::On,       Prompt::Off};

quint32 bitOf(Prompt prompt) {
    return 1u << static_cast<int>(prompt);
}

QString numberClip(int number, NumberForm form) {
    return numberFile(QString::number(number), form);
}

} // namespace

Announcer::Announcer(ModalDialogs& dialogs, QObject* parent) : QObject(parent), dialogs_(dialogs) {}

Announcer::~Announcer() = default;

void Announcer::loadCatalogue() {
    loadFeedbackSounds(sounds, dialogs_);
    shuffleAll(sounds);
    checkPhrases();
}

void Announcer::checkPhrases() {
    phrasesFound_ = 0;
    for (Prompt prompt : kEveryPrompt) {
        if (QFileInfo::exists(promptFile(prompt)))
            phrasesFound_ |= bitOf(prompt);
    }
}

bool Announcer::screenReaderListening() const {
    return screenReader && screenReader->listening();
}

bool Announcer::readerSpeaks() const {
    return screenReaderReadsGrid && screenReaderListening();
}

// The words of a run reach the screen reader as one message.
QString Announcer::wordsForReader(const Cue& cue) {
    switch (cue.kind) {
    case CueKind::Spoken:
    case CueKind::Told:
        return cue.text;
    case CueKind::Count:
        return countText(cue.number, cue.total);
    default:
        return {};
    }
}

// Cues arrive at every key, so a run is read where it lies, never copied.
void Announcer::announce(std::span<const Cue> cues) {
    bool played = false;
    bool failed = false; // the rest of a run that failed is not played
    const bool toReader = readerSpeaks();
    QStringList words;
    for (const Cue& cue : cues) {
        if ((cue.gridEcho && screenReaderReadsGrid) || (cue.notForReader && toReader))
            continue;
        if (toReader && !wordsForReader(cue).isEmpty()) {
            words.append(wordsForReader(cue));
            continue;
        }
        if (cue.kind == CueKind::Told)
            continue;
        if (cue.kind == CueKind::Spoken) {
            speak(cue.text);
            continue;
        }
        if (cue.kind == CueKind::NewWord) {
            giveSpeechCue();
            continue;
        }
        // The edge is never silent: without its sound the system beeps.
        if (cue.kind == CueKind::Edge &&
            (!soundPlayer || !(phrasesFound_ & bitOf(Prompt::AtEdge)))) {
            beep();
            continue;
        }
        if (!soundPlayer || failed)
            continue;
        played = true;
        try {
            // The word found is in the screen reader's message; spelled in the recorded
            // voice as well, it would be heard twice at once.
            play(*soundPlayer, toReader && cue.kind == CueKind::GoodNews ? Cue::goodNews() : cue);
        } catch (const std::exception& error) {
            failed = true;
            reportSoundError(error);
        }
    }
    if (played)
        tellWhenSoundIsLost(*soundPlayer);
    if (!words.isEmpty())
        screenReader->say(words.join(QStringLiteral(", ")));
}

void Announcer::queueClip(SoundPlayer& player, const QString& file, CueTiming timing) {
    switch (timing) {
    case CueTiming::AtOnce:
        player.PlayFile(file, 0);
        return;
    case CueTiming::Fresh:
        player.EmptyFileQueue();
        break;
    case CueTiming::InTurn:
    case CueTiming::Held:
        break;
    }
    player.QueueFile(file);
    if (timing != CueTiming::Held)
        player.PlayFileQueue();
}

void Announcer::play(SoundPlayer& player, const Cue& cue) {
    switch (cue.kind) {
    case CueKind::Letter:
        queueClip(player, letterFile(letterCode(cue.letter), cue.voice), cue.timing);
        return;
    case CueKind::Number:
        queueClip(player, numberClip(cue.number, cue.numberForm), cue.timing);
        return;
    case CueKind::Prompt:
    case CueKind::Edge:
        queueClip(player, promptFile(cue.kind == CueKind::Edge ? Prompt::AtEdge : cue.prompt),
                  cue.timing);
        return;
    case CueKind::Count:
        player.QueueFile(numberClip(cue.number, cue.numberForm));
        player.QueueFile(promptFile(Prompt::OutOf));
        player.QueueFile(numberClip(cue.total, cue.numberForm));
        queueClip(player, promptFile(Prompt::Words), cue.timing);
        return;
    case CueKind::GoodNews:
        queueGoodNews(sounds, player, [&] {
            for (QChar letter : cue.text)
                player.QueueFile(letterFile(letterCode(letter)));
        });
        return;
    case CueKind::BadNews:
        queueBadNews(sounds, player);
        return;
    case CueKind::Ending:
        if (const std::optional<QString> tune = pickEnding(sounds))
            queueClip(player, *tune, CueTiming::InTurn);
        return;
    case CueKind::Hush:
        player.EmptyFileQueue();
        return;
    case CueKind::Spoken:
    case CueKind::Told:
    case CueKind::NewWord:
        return;
    }
}

void Announcer::speak(const QString& text) {
    if (selfVoicing && speech)
        speech->speakText(text);
}

void Announcer::giveSpeechCue() {
    if (selfVoicing && speech)
        speech->speechCue();
}

// A screen reader user usually has self-voicing off, to hear nothing twice; the speech
// component still speaks a text the student asked for when no screen reader listens.
bool Announcer::speakAsked(const QString& text) {
    if (readerSpeaks())
        return screenReader->say(text);
    if (!speech || (!selfVoicing && !screenReaderReadsGrid))
        return false;
    try {
        speech->speakAsked(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Announcer::withSoundPlayer(const std::function<void(SoundPlayer&)>& calls) {
    if (!soundPlayer)
        return;
    try {
        calls(*soundPlayer);
    } catch (const std::exception& error) {
        reportSoundError(error);
    }
    tellWhenSoundIsLost(*soundPlayer);
}

void Announcer::reportSoundError(const std::exception& error) {
    QString text;
    if (auto* sound = dynamic_cast<const SoundError*>(&error)) {
        if (sound->number() == kIgnoredSoundError)
            return;
        text = soundPlayer ? soundPlayer->ErrorString(kErrorTextKind, sound->number())
                           : sound->description();
    } else if (auto* runtime = dynamic_cast<const RuntimeError*>(&error)) {
        text = runtime->description();
    } else {
        text = QString::fromLocal8Bit(error.what());
    }
    dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::None);
}

// A lost device raises no message, so without this a student would press key after key
// hearing nothing and not know why.
void Announcer::tellWhenSoundIsLost(SoundPlayer& player) {
    const std::chrono::milliseconds unavailable = player.unavailableFor();
    if (unavailable == std::chrono::milliseconds::zero()) {
        soundLossTold_ = false;
    } else if (unavailable > kSoundLossWorthTelling && !soundLossTold_ && selfVoicing) {
        speak(kSoundLossText);
        soundLossTold_ = true;
    }
}

} // namespace quillory
