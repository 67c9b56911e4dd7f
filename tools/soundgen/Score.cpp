#include "Score.h"

#include "Shaping.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundgen {
namespace {

struct Partial {
    double ratio;
    double amplitude;
};

// How one timbre sounds: its partials, how fast it speaks, and whether it holds for
// the note's length (an organ) or dies away on its own (a bell).
struct Voice {
    std::vector<Partial> partials;
    double attack;  // seconds
    double decay;   // time constant of the die-away, seconds; 0 = held
    double release; // seconds after the step ends
};

Voice voiceOf(Timbre timbre) {
    switch (timbre) {
    case Timbre::Bell:
        return {{{1, 1.0}, {2, 0.45}, {3, 0.2}, {4.2, 0.12}}, 0.004, 0.45, 0.6};
    case Timbre::Pluck:
        return {{{1, 1.0}, {2, 0.5}, {3, 0.33}, {4, 0.2}, {5, 0.1}}, 0.003, 0.25, 0.35};
    case Timbre::Organ:
        return {{{1, 1.0}, {2, 0.5}, {3, 0.3}, {4, 0.15}}, 0.02, 0, 0.12};
    case Timbre::Buzz:
        return {{{1, 1.0}, {3, 0.33}, {5, 0.2}, {7, 0.14}, {9, 0.11}}, 0.01, 0, 0.06};
    case Timbre::Soft:
        return {{{1, 1.0}, {2, 0.2}}, 0.03, 0, 0.15};
    }
    return {{{1, 1.0}}, 0.01, 0, 0.1};
}

double envelope(const Voice& voice, double t, double held) {
    double level = t < voice.attack ? t / voice.attack : 1.0;
    if (voice.decay > 0)
        level *= std::exp(-(t - std::min(t, voice.attack)) / voice.decay);
    if (t > held)
        level *= std::max(0.0, 1.0 - (t - held) / voice.release);
    return level;
}

void addNote(std::vector<float>& out, int rate, const Voice& voice, double frequency,
             qsizetype start, double held) {
    const auto length = qsizetype(std::ceil((held + voice.release) * rate));
    if (out.size() < size_t(start + length))
        out.resize(size_t(start + length), 0.0f);
    for (qsizetype i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        double sample = 0;
        for (const Partial& p : voice.partials) {
            // Higher partials fade sooner, as in struck or plucked strings.
            const double damping = voice.decay > 0 ? std::exp(-t * (p.ratio - 1) * 2.0) : 1.0;
            sample +=
                p.amplitude * damping * std::sin(2 * std::numbers::pi * frequency * p.ratio * t);
        }
        out[size_t(start + i)] += float(sample * envelope(voice, t, held));
    }
}

double fraction(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    bool okTop = false, okBottom = true;
    const double top = parts.value(0).toDouble(&okTop);
    const double bottom = parts.size() == 2 ? parts.at(1).toDouble(&okBottom) : 1.0;
    if (!okTop || !okBottom || parts.size() > 2 || top <= 0 || bottom <= 0)
        return 0;
    return top / bottom;
}

Timbre timbreNamed(const QString& name) {
    static const QStringList names = {QStringLiteral("bell"), QStringLiteral("pluck"),
                                      QStringLiteral("organ"), QStringLiteral("buzz"),
                                      QStringLiteral("soft")};
    const qsizetype index = names.indexOf(name);
    if (index < 0)
        throw std::runtime_error("unknown timbre " + name.toStdString());
    return Timbre(index);
}

Step stepOf(const QString& notes, double whole) {
    Step step;
    step.seconds = whole;
    if (notes == QLatin1String("-"))
        return step;
    for (const QString& name : notes.split(QLatin1Char('+'))) {
        const double frequency = noteFrequency(name);
        if (frequency <= 0)
            throw std::runtime_error("unknown note " + name.toStdString());
        step.frequencies.push_back(frequency);
    }
    return step;
}

void parseLine(Score& score, double& tempo, const QStringList& words) {
    const QString& head = words.at(0);
    if (words.size() != 2)
        throw std::runtime_error("expected two words");
    if (head == QLatin1String("tempo")) {
        tempo = words.at(1).toDouble();
        if (tempo <= 0)
            throw std::runtime_error("bad tempo");
    } else if (head == QLatin1String("timbre")) {
        score.timbre = timbreNamed(words.at(1));
    } else if (head == QLatin1String("gain")) {
        score.gain = words.at(1).toDouble();
    } else {
        const double length = fraction(words.at(1));
        if (length <= 0)
            throw std::runtime_error("bad length");
        // A whole note is four quarter notes at the tempo.
        score.steps.push_back(stepOf(head, length * 4 * 60 / tempo));
    }
}

// The line without its comment. A "#" straight after a note letter is a sharp ("C#5");
// anywhere else it starts a comment.
QString withoutComment(const QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != QLatin1Char('#'))
            continue;
        const bool sharp =
            i > 0 && line.at(i - 1) >= QLatin1Char('A') && line.at(i - 1) <= QLatin1Char('G');
        if (!sharp)
            return line.left(i);
    }
    return line;
}

} // namespace

double noteFrequency(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^([A-G])([#b]?)(-?[0-9])$"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return 0;
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    int semitone = offsets[match.captured(1).at(0).unicode() - 'A'];
    if (match.captured(2) == QLatin1String("#"))
        ++semitone;
    else if (match.captured(2) == QLatin1String("b"))
        --semitone;
    const int midi = (match.captured(3).toInt() + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Score parseScore(const QString& text) {
    Score score;
    double tempo = 120;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = withoutComment(lines.at(n)).simplified();
        if (line.isEmpty())
            continue;
        try {
            parseLine(score, tempo, line.split(QLatin1Char(' ')));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(n + 1) + ": " + error.what());
        }
    }
    if (score.steps.empty())
        throw std::runtime_error("the score has no notes");
    return score;
}

Pcm renderScore(const Score& score, int rate) {
    Pcm pcm;
    pcm.rate = rate;
    const Voice voice = voiceOf(score.timbre);
    double at = 0;
    for (const Step& step : score.steps) {
        for (double frequency : step.frequencies)
            addNote(pcm.samples, rate, voice, frequency, qsizetype(std::lround(at * rate)),
                    step.seconds);
        at += step.seconds;
    }
    normalizePeak(pcm, float(score.gain));
    fadeEdges(pcm);
    return pcm;
}

} // namespace soundgen
