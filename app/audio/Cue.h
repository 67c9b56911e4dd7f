#pragma once

#include "audio/SoundPaths.h"

#include <QString>
#include <QVector>

namespace quillory {

// What the program wants the student to hear, named by what happened. Play and the editor
// say a cue; the announcer alone decides which recorded clip or which voice says it, and
// whether it is heard at all.
enum class CueKind {
    Letter,   // a letter, a space or a blocked square, from the recorded letters
    Number,   // a number, from the recorded numbers
    Prompt,   // one of the program's own phrases
    Count,    // "<found> out of <total> words"
    Edge,     // an arrow pressed against the edge of the grid
    GoodNews, // a word found: a right sound, the word spelled when one is given, praise
    BadNews,  // a wrong word: a wrong sound and encouragement
    Ending,   // a tune for a finished puzzle
    Spoken,   // a text for the speech, said while self-voicing is on, or by the screen reader
              // when it reads the grid
    Told,     // words for the screen reader when it reads the grid; everyone else hears the
              // same from the recorded cues beside it
    NewWord,  // a word added to the list and the puzzle made again: the speech's own cue,
              // given while self-voicing is on
    Hush,     // whatever is queued and not yet heard is dropped
};

// When a cue's clips are heard.
enum class CueTiming {
    InTurn, // behind whatever plays, and the queue starts
    Held,   // behind whatever plays; a later cue starts the queue (a word being spelled)
    Fresh,  // what is queued and not yet heard goes first
    AtOnce, // over the queue, at once
};

struct Cue {
    CueKind kind = CueKind::Hush;
    CueTiming timing = CueTiming::InTurn;
    // An echo of the grid's own cells or of the letter just typed, which a screen reader
    // reading the grid says itself.
    bool gridEcho = false;
    // Left out while the screen reader speaks: it says the same itself, or has just read
    // the control the student moved to, which a message now would cut off.
    bool notForReader = false;
    QChar letter;
    LetterVoice voice = LetterVoice::First;
    int number = 0; // Number; Count: the found words
    int total = 0;  // Count: the words of the puzzle
    NumberForm numberForm = NumberForm::PhraseEnd;
    Prompt prompt = Prompt::Out;
    QString text; // Spoken: the text; GoodNews: the word to spell

    static Cue of(CueKind kind, CueTiming timing = CueTiming::InTurn) {
        Cue cue;
        cue.kind = kind;
        cue.timing = timing;
        return cue;
    }
    static Cue letterCue(QChar letter, LetterVoice voice, CueTiming timing = CueTiming::InTurn) {
        Cue cue = of(CueKind::Letter, timing);
        cue.letter = letter;
        cue.voice = voice;
        return cue;
    }
    static Cue numberCue(int number, NumberForm form, CueTiming timing = CueTiming::InTurn) {
        Cue cue = of(CueKind::Number, timing);
        cue.number = number;
        cue.numberForm = form;
        return cue;
    }
    static Cue promptCue(Prompt prompt, CueTiming timing = CueTiming::InTurn) {
        Cue cue = of(CueKind::Prompt, timing);
        cue.prompt = prompt;
        return cue;
    }
    static Cue countCue(int found, int total, NumberForm form, CueTiming timing) {
        Cue cue = of(CueKind::Count, timing);
        cue.number = found;
        cue.total = total;
        cue.numberForm = form;
        return cue;
    }
    static Cue edge(CueTiming timing) { return of(CueKind::Edge, timing); }
    static Cue goodNews(const QString& spelled = {}) {
        Cue cue = of(CueKind::GoodNews);
        cue.text = spelled;
        return cue;
    }
    static Cue badNews() { return of(CueKind::BadNews); }
    static Cue ending() { return of(CueKind::Ending); }
    static Cue spoken(const QString& text) {
        Cue cue = of(CueKind::Spoken, CueTiming::AtOnce);
        cue.text = text;
        return cue;
    }
    static Cue told(const QString& text) {
        Cue cue = of(CueKind::Told, CueTiming::AtOnce);
        cue.text = text;
        return cue;
    }
    static Cue hush() { return of(CueKind::Hush, CueTiming::AtOnce); }
    static Cue newWord() { return of(CueKind::NewWord, CueTiming::AtOnce); }

    // The same cue, heard only when the screen reader is not the one speaking.
    Cue leftToReader() const {
        Cue cue = *this;
        cue.notForReader = true;
        return cue;
    }
    // The same cue as an echo of the grid.
    Cue asGridEcho() const {
        Cue cue = *this;
        cue.gridEcho = true;
        return cue;
    }
};

// "3 out of 12 words": what a count cue says.
inline QString countText(int found, int total) {
    return QString::number(found) + QStringLiteral(" out of ") + QString::number(total) +
           QStringLiteral(" words");
}

// "<letters> letters": the number, then the phrase.
inline QVector<Cue> letterCountCues(int letters) {
    return {Cue::numberCue(letters, NumberForm::PhraseEnd), Cue::promptCue(Prompt::Letters)};
}

} // namespace quillory
