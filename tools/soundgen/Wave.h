#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace soundgen {

// Mono audio as floating-point samples in -1..1.
struct Pcm {
    int rate = 44100;
    std::vector<float> samples;

    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// Reads 16-bit PCM wave data as a speech synthesizer writes it to a pipe: the sizes in
// the header may be placeholders, so the data runs to the end. Multi-channel data is
// mixed down. Throws std::runtime_error on anything else.
Pcm readWave(const QByteArray& bytes);

// Writes a 16-bit mono PCM wave file; throws std::runtime_error on failure.
void writeWave(const QString& path, const Pcm& pcm);

} // namespace soundgen
