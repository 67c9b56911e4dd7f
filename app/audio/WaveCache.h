#pragma once

#include "audio/WaveClip.h"

#include <QHash>
#include <QString>

#include <memory>

namespace quillory {

// Clips by path, decoded and converted on first use and kept for the whole run: the
// recorded files are few and small, and a key press must never wait on a decoder.
class WaveCache {
public:
    explicit WaveCache(DeviceFormat format) : format_(format) {}

    // Throws SoundError as loadWaveFile does; a failed file is tried again next time.
    std::shared_ptr<const WaveClip> clip(const QString& path);
    qsizetype size() const { return clips_.size(); }
    const DeviceFormat& format() const { return format_; }

private:
    DeviceFormat format_;
    QHash<QString, std::shared_ptr<const WaveClip>> clips_;
};

} // namespace quillory
