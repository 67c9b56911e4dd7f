#pragma once

#include "audio/Cue.h"
#include "audio/FeedbackCatalogue.h"
#include "platform/ModalDialogs.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

namespace quillory {

class ScreenReaderVoice;
class SoundPlayer;
class Speech;

// Says once, when self-voicing is on, that sound has been unavailable for longer than
// kSoundLossWorthTelling; once sound is back, a later loss is told again.
inline constexpr std::chrono::seconds kSoundLossWorthTelling{3};
inline const QString kSoundLossText = QStringLiteral("Sound is not available");

// The one way from what happened to what the student hears. Play and the editor say cues;
// the announcer maps each to recorded clips through its catalogue and hands them to the
// sound player, which queues or interrupts and returns at once, or hands a text to the
// speech. It holds both components and the choices that decide what is heard.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(ModalDialogs& dialogs, QObject* parent = nullptr);
    ~Announcer() override;

    // Says the cues in turn. Sound errors are reported in a message box (the one
    // number passed over excepted), once for the whole run of cues, as every sound
    // routine reports them. With no sound player (it could not be started, and start-up
    // said so once) nothing is played and nothing is reported: the program runs silent
    // rather than raising a message at every key.
    void announce(std::span<const Cue> cues);
    void announce(const Cue& cue) { announce(std::span<const Cue>(&cue, 1)); }
    void announce(std::initializer_list<Cue> cues) {
        announce(std::span<const Cue>(cues.begin(), cues.size()));
    }
    void announce(const QVector<Cue>& cues) {
        announce(std::span<const Cue>(cues.constData(), cues.size()));
    }
    // A text the student asked to hear: said by the screen reader when it reads the grid
    // and is listening, else by the speech component whether self-voicing is on or not, as
    // long as self-voicing or the screen reader choice says the student listens to speech.
    // False when nobody could say it, so that the caller shows it instead.
    bool speakAsked(const QString& text);

    // At start-up: lists the feedback sounds (a missing folder is named in a message),
    // shuffles them, and notes which of the program's phrases exist.
    void loadCatalogue();
    // Notes again which of the program's phrases exist (a phrase without its file has a
    // fallback: the edge beeps).
    void checkPhrases();

    // Runs calls to the sound player with the error handling of announce.
    void withSoundPlayer(const std::function<void(SoundPlayer&)>& calls);

    // Reports an error caught around sound calls: the text comes from the player's
    // ErrorString, in a message box, except for kIgnoredSoundError, which is passed over.
    // Errors that are not sound errors show their own description.
    void reportSoundError(const std::exception& error);

    bool soundPlayerReady() const { return soundPlayer != nullptr; }
    // A screen reader is there, whoever reads the grid: it reads the menus and dialogs.
    bool screenReaderListening() const;

    // The components, set at start-up (see AudioStartup.h); either may be missing.
    std::shared_ptr<SoundPlayer> soundPlayer;
    std::shared_ptr<Speech> speech;
    // Set by the window; missing in tests that need no screen reader.
    std::shared_ptr<ScreenReaderVoice> screenReader;
    bool speechStarted = false;
    bool selfVoicing = false;
    // Feedback: the recorded sounds that praise, warn and count. The View menu's check mark
    // shows it; play reads it here.
    bool feedback = true;
    // A running screen reader speaks the grid's cells itself; the recorded cell and letter
    // echo (cues marked as the grid's echo) then stays quiet so that nothing is heard
    // twice. While the screen reader listens, every text in words (spoken cues, told cues,
    // counts and the word found) goes to it and never to the program's own voice, so the
    // two never talk over each other. Feedback sounds, tunes and prompts play.
    bool screenReaderReadsGrid = false;
    SoundRotation sounds;
    // The system's beep, for an edge whose sound file is missing.
    std::function<void()> beep = [] {};

private:
    bool readerSpeaks() const;
    static QString wordsForReader(const Cue& cue);
    void play(SoundPlayer& player, const Cue& cue);
    void queueClip(SoundPlayer& player, const QString& file, CueTiming timing);
    void playEdge(SoundPlayer& player, CueTiming timing);
    void speak(const QString& text);
    void giveSpeechCue();
    void tellWhenSoundIsLost(SoundPlayer& player);

    ModalDialogs& dialogs_;
    bool soundLossTold_ = false; // the student was told that sound is gone
    quint32 phrasesFound_ = 0;   // a bit for each Prompt whose file exists
};

} // namespace quillory
