#pragma once

#include "audio/DeviceReopener.h"
#include "audio/QueueMixer.h"
#include "audio/SoundPlayer.h"
#include "audio/WaveCache.h"

#include <QHash>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quillory {

// The program's sound player: one SDL audio device fed from a callback that mixes the
// play queue and the immediate channel. Files are decoded on first use and the recent
// ones kept in the device format (WaveCache); the device buffer is small so a key's sound starts,
// and EmptyFileQueue cuts it, within one buffer. When the device is lost (a headset unplugged, the
// sound server restarted) calls fail with kSoundDeviceLost while the player opens a device again
// off the caller's thread, at most once a second; the first call after that plays again.
// The end of each run of the queue is reported as SoundPlayer describes: the device's callback
// posts it to the player's thread and never waits on that thread.
class SdlSoundPlayer final : public SoundPlayer {
public:
    struct Options {
        int rate = 48000;
        int channels = 2;
        int bufferFrames = 512; // about 11 ms at 48 kHz
        qsizetype cacheBudgetBytes = WaveCache::kDefaultBudgetBytes;
        // Asked before each device is opened, on the thread that opens it; false fails
        // the opening as if there were no device. Tests unplug a device with it.
        std::function<bool()> deviceGate;
        // The time the player goes by for how long the device has been lost and for the
        // reopening interval, read on the caller's thread; the system's steady clock
        // when empty. Tests turn it by hand.
        std::function<std::chrono::steady_clock::time_point()> clock;
    };

    SdlSoundPlayer();
    explicit SdlSoundPlayer(Options options);
    // Waits for a reopening attempt under way, so a device it hands over is closed before
    // the audio subsystem stops.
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
    void pumpSoundQueue() override;
    void PlayFile(const QString& path, qint16 flags = 0) override;
    // The text of the last error of that number, with its detail; else the standard one.
    QString ErrorString(qint16 kind, qint32 number) override;
    // Since the device was lost, until one plays again.
    std::chrono::milliseconds unavailableFor() override;

    // What the device was opened with, and how far it has played.
    DeviceFormat deviceFormat() const { return format_; }
    int bufferFrames() const { return bufferFrames_; }
    qint64 framesDelivered() const;

private:
    class DeviceLock;
    static void fillBuffer(void* self, quint8* stream, int bytes);
    void reportQueueEnd(QueueEnd end);
    void cutQueue();

    OpenedDevice openDevice();
    void startDevice(const OpenedDevice& opened);
    void requireRunning();
    void noteLoss();
    void startReopening();
    void adoptReopenedDevice();
    std::shared_ptr<const WaveClip> clipFor(const QString& path);
    [[noreturn]] void fail(const SoundError& error);
    void closeDevice();
    std::chrono::steady_clock::time_point now() const;

    Options options_;
    DeviceFormat format_;
    int bufferFrames_ = 0;
    quint32 device_ = 0; // 0 while there is none to play on
    bool audioStarted_ = false;
    bool transportStarted_ = false;
    quint32 lostDevice_ = 0; // paused, closed by the next reopening attempt
    std::optional<std::chrono::steady_clock::time_point> lostSince_;
    std::unique_ptr<WaveCache> cache_;
    QueueMixer mixer_;
    QHash<qint32, QString> lastErrorTexts_;
    DeviceReopener reopener_;
};

} // namespace quillory
