#pragma once

#include "audio/QueueMixer.h"
#include "audio/SoundPlayer.h"
#include "audio/WaveCache.h"

#include <QHash>

#include <memory>

namespace quillory {

// The program's sound player: one SDL audio device fed from a callback that mixes the
// play queue and the immediate channel. Files are decoded once and kept in the device
// format; the device buffer is small so a key's sound starts, and EmptyFileQueue cuts
// it, within one buffer.
class SdlSoundPlayer final : public SoundPlayer {
public:
    struct Options {
        int rate = 48000;
        int channels = 2;
        int bufferFrames = 512; // about 11 ms at 48 kHz
        qsizetype cacheBudgetBytes = WaveCache::kDefaultBudgetBytes;
    };

    SdlSoundPlayer();
    explicit SdlSoundPlayer(Options options);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Throws kSoundNoDevice when no device can be opened.
    void InitTransport() override;
    void QueueFile(const QString& path, qint16 flags = 0) override;
    void PlayFileQueue() override;
    void EmptyFileQueue() override;
    // False once the device has stopped: nothing queued will be heard any more.
    bool PlayingQueue() override;
    void RunWavePump() override;
    void PlayFile(const QString& path, qint16 flags = 0) override;
    // The text of the last error of that number, with its detail; else the standard one.
    QString ErrorString(qint16 kind, qint32 number) override;

    // What the device was opened with, and how far it has played.
    DeviceFormat deviceFormat() const { return format_; }
    int bufferFrames() const { return bufferFrames_; }
    qint64 framesDelivered() const;

private:
    class DeviceLock;
    static void fillBuffer(void* self, quint8* stream, int bytes);

    void requireRunning();
    std::shared_ptr<const WaveClip> clipFor(const QString& path);
    [[noreturn]] void fail(const SoundError& error);
    void closeDevice();

    Options options_;
    DeviceFormat format_;
    int bufferFrames_ = 0;
    quint32 device_ = 0;
    bool audioStarted_ = false;
    std::unique_ptr<WaveCache> cache_;
    QueueMixer mixer_;
    QHash<qint32, QString> lastErrorTexts_;
};

} // namespace quillory
