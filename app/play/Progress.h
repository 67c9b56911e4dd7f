#pragma once

#include "play/PlayContext.h"

namespace quillory {

// "3 out of 12 words"
QString progressText(int found, int total);

// The words found so far in the puzzle on screen: the crossword's play session counts
// them, the word search its list of words found.
int foundSoFar(const PlayContext& ctx);
// Every word of the puzzle on screen found.
bool puzzleSolved(const PlayContext& ctx);

// Says the status line: found, "out of", the placed count, "words".
void readStatusLine(PlayContext& ctx);
// The puzzle is solved: a tune, then the congratulation, "you got", the found count,
// "out of", the placed count, "words", all queued in turn so the keys answer while they
// play. A key that says something stops them, as it stops any other sound.
void announceCompletion(PlayContext& ctx);
// After every build: shows the progress and says how many of the list's words were
// placed (placed, "out of", the word count, "words"). The crossword shows the progress
// in the first status panel and keeps the second for the letter count of the lists.
void announceProgress(PlayContext& ctx);
// Read Status Line (F6).
void speakStatusLine(PlayContext& ctx);

// Regenerate Puzzle throws away the student's letters and finds. When there are any in
// the puzzle on screen the student is asked first; true when the regeneration may go on.
inline const QString kRegenerateQuestion = QStringLiteral(
    "Regenerate the puzzle? The letters you typed and the words you found will be lost.");
bool confirmRegenerate(PlayContext& ctx);
// Letters typed into the crossword on screen, or words found in the puzzle on screen.
bool studentWorkShown(const PlayContext& ctx);

} // namespace quillory
