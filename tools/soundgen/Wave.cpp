/*
 * Converts between the bytes of a wave file and mono float samples. readWave walks the chunks in
 * file order, skips the ones it does not know and returns at the sound data, so the format chunk
 * has to come before it. writeWave builds the whole file in memory, header first, and writes it in
 * one call. Both handle numbers through the little-endian helpers, which keeps the result
 * independent of the machine's byte order.
 */
#include "Wave.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {
namespace {

// The cast through quint8 keeps a byte above 0x7f from spreading its sign into the higher bits: 44
// AC read at width 2 gives 0xAC44, or 44100. The caller has to keep at + width within the data.
quint32 readLe(const QByteArray& bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value |= quint32(quint8(bytes.at(at + i))) << (8 * i);
    return value;
}

void appendLe(QByteArray& out, quint32 value, int width) {
    for (int i = 0; i < width; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

Pcm readWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        throw std::runtime_error("not a wave file");
    Pcm pcm;
    int channels = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = readLe(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (readLe(bytes, body, 2) != 1 || readLe(bytes, body + 14, 2) != 16)
                throw std::runtime_error("not 16-bit PCM");
            channels = int(readLe(bytes, body + 2, 2));
            pcm.rate = int(readLe(bytes, body + 4, 4));
        } else if (id == "data") {
            if (channels <= 0)
                throw std::runtime_error("data before format");
            // Integer division drops an incomplete last frame: 10 bytes of stereo give 10 / 4 = 2
            // frames.
            const qsizetype frames = (bytes.size() - body) / (2 * channels);
            pcm.samples.resize(size_t(frames));
            for (qsizetype f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += float(qint16(readLe(bytes, body + (f * channels + c) * 2, 2)));
                // Averaging keeps the mix in range; -32768 becomes -1.0 and 32767 lands just below
                // 1.
                pcm.samples[size_t(f)] = sum / float(channels) / 32768.0f;
            }
            return pcm;
        }
        // Chunks start at even offsets, so a body of 5 bytes is followed by one of padding.
        at = body + qsizetype(size) + (size & 1);
    }
    throw std::runtime_error("no sound data");
}

void writeWave(const QString& path, const Pcm& pcm) {
    const auto dataBytes = quint32(pcm.samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // The size counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header, plus the samples.
    appendLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    appendLe(out, 16, 4);
    appendLe(out, 1, 2); // PCM
    appendLe(out, 1, 2); // mono
    appendLe(out, quint32(pcm.rate), 4);
    appendLe(out, quint32(pcm.rate * 2), 4);
    appendLe(out, 2, 2);
    appendLe(out, 16, 2);
    out.append("data");
    appendLe(out, dataBytes, 4);
    for (float sample : pcm.samples) {
        // Clamping comes first so that a sample that is too loud flattens instead of wrapping to
        // the opposite sign; 1.5 is written as 32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        appendLe(out, quint32(quint16(qint16(value))), 2);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace soundgen
