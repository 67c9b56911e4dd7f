#pragma once

#include <QString>

namespace quillory {

// Where the recorded files live: letters, numbers and feedback under the sound root,
// the fixed prompts in the program folder's enu/.

enum class LetterVoice { First, Second };       // the usual voice; the voice of found words
enum class NumberForm { PhraseEnd, Continued }; // "12t.wav" said alone; "12p.wav" before more

enum class FeedbackFolder { GoodNewsVoices, GoodSounds, BadNewsVoices, BadSounds, Endings };

// The program's own phrases.
enum class Prompt { Out, AtEdge, OutOf, Words, Congrats, YouGot, Letters, On, Off };

// code is the character's code in upper-case hexadecimal ("41", "20"), or "38s".
QString letterFile(const QString& code, LetterVoice voice = LetterVoice::First);
// The character's code in upper-case hexadecimal, as the letter files are named: "41"
// for A, "20" for a space; a blocked square ("*") has a code of its own, "38s".
QString letterCode(QChar character);
QString numberFile(const QString& number, NumberForm form);
// name without extension: "on", "OutOf", "atedge".
QString promptFile(const QString& name);
QString promptFile(Prompt prompt);
// The folder, ending in "/".
QString feedbackFolder(FeedbackFolder folder);

} // namespace quillory
