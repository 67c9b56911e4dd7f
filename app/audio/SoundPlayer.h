#pragma once

#include "platform/RuntimeError.h"

#include <QObject>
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
// SoundError. Every call returns at once: the queue plays on, and queueEnded says when a
// run of it is over, so nothing has to wait for sound to end.
//
// A run of the queue begins when PlayFileQueue starts it with files waiting and it is not
// already playing; files queued while it plays join the same run. Each run that begins
// ends with exactly one queueEnded, delivered later through the event loop of the thread
// the player was made on (the window's), never from inside the call that ended it:
// - PlayedOut: the last sample of its last file has been handed to the device, so the
//   listener hears the end a device buffer or two later;
// - CutOff: EmptyFileQueue dropped it before that (a key's fresh sound, a hush), or a
//   sound call found the device lost under it, or InitTransport opened the device again.
// Sounds from PlayFile, files queued and never started, and a start with nothing queued
// are no run and are not reported. A player destroyed under a run reports nothing more.
// A player that plays nothing (the tests' recording one) never emits it.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    enum class QueueEnd { PlayedOut, CutOff };
    Q_ENUM(QueueEnd)

    ~SoundPlayer() override = default;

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

signals:
    void queueEnded(quillory::SoundPlayer::QueueEnd end);
};

} // namespace quillory
