#include "audio/testing/WaveWriter.h"

#include <QFile>

#include <cstring>
#include <stdexcept>

namespace quillory::testing {
namespace {

void append(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

int bytesPerSample(SampleFormat format) {
    switch (format) {
    case SampleFormat::U8:
        return 1;
    case SampleFormat::S16:
        return 2;
    case SampleFormat::S24:
        return 3;
    case SampleFormat::S32:
    case SampleFormat::F32:
        return 4;
    }
    return 2;
}

void appendSample(QByteArray& out, qint16 sample, SampleFormat format) {
    switch (format) {
    case SampleFormat::U8:
        append(out, quint32((sample >> 8) + 128), 1);
        break;
    case SampleFormat::S16:
        append(out, quint32(quint16(sample)), 2);
        break;
    case SampleFormat::S24:
        append(out, quint32(qint32(sample) * 256), 3);
        break;
    case SampleFormat::S32:
        append(out, quint32(qint32(sample) * 65536), 4);
        break;
    case SampleFormat::F32: {
        const float value = float(sample) / 32768.0f;
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        append(out, bits, 4);
        break;
    }
    }
}

} // namespace

QByteArray waveBytes(const std::vector<qint16>& samples, int rate, int channels,
                     SampleFormat format) {
    const int width = bytesPerSample(format);
    const quint32 dataBytes = quint32(samples.size()) * quint32(width);
    QByteArray out;
    out.append("RIFF");
    append(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    append(out, 16, 4);
    append(out, format == SampleFormat::F32 ? 3 : 1, 2); // IEEE float or PCM
    append(out, quint32(channels), 2);
    append(out, quint32(rate), 4);
    append(out, quint32(rate * channels * width), 4);
    append(out, quint32(channels * width), 2);
    append(out, quint32(width * 8), 2);
    out.append("data");
    append(out, dataBytes, 4);
    for (qint16 sample : samples)
        appendSample(out, sample, format);
    return out;
}

void writeWave(const QString& path, const std::vector<qint16>& samples, int rate, int channels,
               SampleFormat format) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(waveBytes(samples, rate, channels, format)) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace quillory::testing
