#pragma once

#include "platform/RuntimeError.h"

#include <QString>

#include <chrono>

namespace quillory {

// The error number that routines playing sounds pass over without a message.
inline constexpr qint32 kIgnoredSoundError = static_cast<qint32>(0x80040418u);

// A failed sound call: its number, and the text ErrorString gives for it.
class SoundError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// The wave-file player. Paths are full paths of WAV files. Every call may throw
// SoundError.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void InitTransport() = 0;
    virtual void QueueFile(const QString& path, qint16 flags = 0) = 0;
    virtual void PlayFileQueue() = 0;
    virtual void EmptyFileQueue() = 0;
    virtual bool PlayingQueue() = 0;
    virtual void pumpSoundQueue() = 0;
    virtual void PlayFile(const QString& path, qint16 flags = 0) = 0;
    virtual QString ErrorString(qint16 kind, qint32 number) = 0;

    // How long sound has been unavailable: from the loss of the device until sound plays
    // again; zero while it works. The device-lost error raises no message, so this is how
    // the program learns that the student hears nothing.
    virtual std::chrono::milliseconds unavailableFor() { return {}; }
};

} // namespace quillory
