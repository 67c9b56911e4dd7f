#pragma once

#include "audio/WaveClip.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quillory {

// Decodes a wave file (PCM of 8, 16, 24 or 32 bits, float, ADPCM, A-law or mu-law, any
// rate and channel count) and converts it to the device format. Throws SoundError:
// kSoundFileNotFound when the file is absent, kSoundFileUnreadable when it cannot be
// opened or is not a wave file.
std::shared_ptr<const WaveClip> loadWaveFile(const QString& path, const DeviceFormat& format);

// The same for wave data already in memory; name is used in error texts.
std::shared_ptr<const WaveClip> decodeWave(const QByteArray& data, const QString& name,
                                           const DeviceFormat& format);

} // namespace quillory
