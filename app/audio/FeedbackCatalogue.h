#pragma once

#include "document/ProgramState.h"
#include "document/PuzzleDocument.h"
#include "platform/ModalDialogs.h"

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
// Queues a "wrong" sound and a word of encouragement behind what the queue still plays
// (dropping files queued but never started), and starts it. Returns at once.
void playBadNews(PuzzleDocument& doc, ProgramState& state, ModalDialogs& dialogs);
// Queues a tune picked at random behind what the queue plays and starts it; returns at
// once, so whatever the caller queues next is heard after the tune and the keys answer
// while it plays. Without a ready sound player, or with no tunes, it queues nothing.
// Sound errors go to the caller.
void playEnding(const PuzzleDocument& doc, ProgramState& state);

// The generator behind every random choice here, seeded once (see randomSeed).
std::mt19937& feedbackRandom();
// A random permutation of 0..count-1.
QVector<qint16> shuffledOrder(qsizetype count, std::mt19937& random);

} // namespace quillory
