#pragma once

#include "platform/ModalDialogs.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <random>

namespace quillory {

class SoundPlayer;

// The feedback sounds: praise after a find, encouragement after a miss, a tune at the
// end. The good and bad lists play in a shuffled order renewed when it runs out; each
// rotation's place is kept so that praise and encouragement do not repeat one after the
// other.
struct SoundRotation {
    QStringList goodNewsVoiceFiles, badNewsVoiceFiles, goodSoundFiles, badSoundFiles, endingFiles;
    QVector<qint16> goodNewsVoiceOrder, goodSoundOrder, badNewsVoiceOrder, badSoundOrder;
    qint16 goodNewsVoicePos = 0, goodSoundPos = 0, badNewsVoicePos = 0, badSoundPos = 0;
};

// Fills the five file lists from their folders (names only, sorted by name). A missing
// folder shows "<folder> folder does not exist!" and leaves its list empty.
void loadFeedbackSounds(SoundRotation& sounds, ModalDialogs& dialogs);

// Each makes a new random order of its list.
void shuffleGoodNewsVoices(SoundRotation& sounds);
void shuffleGoodSounds(SoundRotation& sounds);
void shuffleBadNewsVoices(SoundRotation& sounds);
void shuffleBadSounds(SoundRotation& sounds);
void shuffleAll(SoundRotation& sounds);

// Queues a "right" sound, then whatever queueSpelling queues, then a word of praise, and
// starts the queue. Calls to the player may throw SoundError.
void queueGoodNews(SoundRotation& sounds, SoundPlayer& player,
                   const std::function<void()>& queueSpelling = {});
// Queues a "wrong" sound and a word of encouragement behind what the queue still plays
// (dropping files queued but never started), and starts it. Returns at once.
void queueBadNews(SoundRotation& sounds, SoundPlayer& player);
// A tune picked at random; none when there are no tunes.
std::optional<QString> pickEnding(const SoundRotation& sounds);

// The generator behind every random choice here, seeded once (see randomSeed).
std::mt19937& feedbackRandom();
// A random permutation of 0..count-1.
QVector<qint16> shuffledOrder(qsizetype count, std::mt19937& random);

} // namespace quillory
