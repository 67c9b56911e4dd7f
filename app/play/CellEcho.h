#pragma once

#include "play/PlayContext.h"

namespace quillory {

class SoundPlayer;

// Says a cell text, a letter or a number from the recorded letter and number files: a
// letter in the first voice (the second on a found word's cell), a bare number as the
// number alone, "12 A" as the number and then the letter, "*" in the crossword as the
// blocked-cell file. While a word is spelled the letter is only queued. Sound errors are
// reported as every sound routine reports them.
void playCellText(PlayContext& ctx, const QString& text);
// The same, for the echo of the grid's own cells and the letters typed or selected. A
// screen reader that speaks the grid says these itself, so they are then not played.
void playCellTextUnlessReaderSpeaks(PlayContext& ctx, const QString& text);
bool gridEchoOn(const PlayContext& ctx);

// Queues and plays a prompt of the program's own enu/ folder ("letters").
void playPrompt(PlayContext& ctx, const QString& name);
// Stops what is queued, says the number and then "letters".
void echoLetterCount(PlayContext& ctx, int letters);

} // namespace quillory
