#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace quillory::testing {

enum class SampleFormat { U8, S16, S24, S32, F32 };

// A wave file holding the given 16-bit interleaved samples widened or narrowed to the
// sample format, for tests that need files of every common kind.
QByteArray waveBytes(const std::vector<qint16>& samples, int rate, int channels,
                     SampleFormat format = SampleFormat::S16);
void writeWave(const QString& path, const std::vector<qint16>& samples, int rate, int channels,
               SampleFormat format = SampleFormat::S16);

} // namespace quillory::testing
