#pragma once

#include "Wave.h"

#include <QString>

#include <vector>

namespace soundgen {

enum class Timbre { Bell, Pluck, Organ, Buzz, Soft };

// One step of a tune: the pitches sounding together (none for a rest) and how long
// the step lasts before the next begins. A note rings on past its step as its timbre
// decays.
struct Step {
    std::vector<double> frequencies;
    double seconds = 0;
};

struct Score {
    Timbre timbre = Timbre::Soft;
    double gain = 0.8;
    std::vector<Step> steps;
};

// Reads a tune written one step per line:
//   tempo 120          quarter notes per minute (default 120)
//   timbre bell        bell, pluck, organ, buzz or soft
//   gain 0.8           loudest sample of the rendered tune
//   C5 1/8             a note and its length as a fraction of a whole note
//   C5+E5+G5 1/2       a chord
//   - 1/8              a rest
//   F#4+A#4 1/4        a sharp: "#" straight after the note letter
// Any other "#" starts a comment. Throws std::runtime_error naming the line at fault.
Score parseScore(const QString& text);

// Plays the score with simple additive synthesis.
Pcm renderScore(const Score& score, int rate = 44100);

// Equal-tempered frequency of a note name such as "A4", "C#5" or "Bb3"; 0 if invalid.
double noteFrequency(const QString& name);

} // namespace soundgen
