#pragma once

#include "audio/SoundPlayer.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace quillory::testing {

// A sound player that plays nothing and records every call, in order, as
// "QueueFile <path>", "PlayFileQueue", "EmptyFileQueue", "PlayingQueue", "RunWavePump",
// "PlayFile <path>", "InitTransport".
class FakeSoundPlayer : public SoundPlayer {
public:
    void InitTransport() override;
    void QueueFile(const QString& path, qint16 flags = 0) override;
    void PlayFileQueue() override;
    void EmptyFileQueue() override;
    bool PlayingQueue() override;
    void pumpSoundQueue() override;
    void PlayFile(const QString& path, qint16 flags = 0) override;
    QString ErrorString(qint16 kind, qint32 number) override;
    std::chrono::milliseconds unavailableFor() override { return unavailable; }

    // Every call, in order.
    QStringList calls;
    // The paths queued with QueueFile, and played with PlayFile, in order.
    QStringList queuedFiles() const;
    QStringList playedFiles() const;
    // The calls without the waiting loop's PlayingQueue and pumpSoundQueue.
    QStringList actions() const;

    // Scripted behaviour.
    std::optional<SoundError> initFailure;   // thrown by InitTransport
    QHash<QString, SoundError> fileFailures; // path -> thrown by QueueFile and PlayFile
    int playingFor = 0; // PlayingQueue answers true until pumpSoundQueue was called this often
    QHash<qint32, QString> errorTexts;       // ErrorString's answers; else "sound error <number>"
    std::chrono::milliseconds unavailable{}; // unavailableFor's answer
};

} // namespace quillory::testing
