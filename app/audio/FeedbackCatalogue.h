#pragma once

#include "platform/ModalDialogs.h"
#include "document/ProgramState.h"
#include "document/PuzzleDocument.h"

#include <functional>
#include <random>

namespace quillory {

// The feedback sounds: praise after a find, encouragement after a miss, a tune at the
// end. The good and bad lists play in a shuffled order renewed when it runs out.

// Fills the five file lists from their folders (names only, sorted by name). A missing
// folder shows "<folder> folder does not exist!" and leaves its list empty.
void loadFeedbackSounds(PuzzleDocument& doc, ModalDialogs& dialogs);

// Each makes a new random order of its list.
void shuffleGoodNewsVoices(PuzzleDocument& doc);
void shuffleGoodSounds(PuzzleDocument& doc);
void shuffleBadNewsVoices(PuzzleDocument& doc);
void shuffleBadSounds(PuzzleDocument& doc);

// Queues a "right" sound, then (in the crossword view) whatever queueSpelling queues,
// then a word of praise, and starts the queue. Sound errors are reported here.
void playGoodNews(PuzzleDocument& doc, ProgramState& state, ModalDialogs& dialogs,
                  const std::function<void()>& queueSpelling = {});
// Waits for the queue to finish, then plays a "wrong" sound and a word of encouragement.
void playBadNews(PuzzleDocument& doc, ProgramState& state, ModalDialogs& dialogs);
// Plays a tune picked at random and returns when it has ended. Without a ready sound
// player, or with no tunes, it returns at once. Sound errors go to the caller.
void playEnding(const PuzzleDocument& doc, ProgramState& state);

// The generator behind every random choice here, seeded once from the clock.
std::mt19937& feedbackRandom();
// A random permutation of 0..count-1.
QVector<qint16> shuffledOrder(qsizetype count, std::mt19937& random);

} // namespace quillory
