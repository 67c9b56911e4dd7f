#pragma once

#include <QtGlobal>

#include <vector>

namespace quillory {

// The one format every clip is kept in: the device's own, signed 16-bit interleaved
// samples at the device's rate and channel count, so playing never converts.
struct DeviceFormat {
    int rate = 48000;
    int channels = 2;

    bool operator==(const DeviceFormat&) const = default;
};

// A decoded wave file, already in the device format.
struct WaveClip {
    std::vector<qint16> samples; // interleaved
    int channels = 2;

    qsizetype frames() const { return channels > 0 ? qsizetype(samples.size()) / channels : 0; }
};

} // namespace quillory
