#include "audio/SdlSoundPlayer.h"

#include "audio/SoundErrors.h"

#include <SDL.h>

namespace quillory {

// Holds the device's callback off while the mixer is touched.
class SdlSoundPlayer::DeviceLock {
public:
    explicit DeviceLock(quint32 device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    quint32 device_;
};

SdlSoundPlayer::SdlSoundPlayer() : SdlSoundPlayer(Options{}) {}

SdlSoundPlayer::SdlSoundPlayer(Options options) : options_(options) {}

SdlSoundPlayer::~SdlSoundPlayer() {
    closeDevice();
}

void SdlSoundPlayer::closeDevice() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audioStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

void SdlSoundPlayer::InitTransport() {
    closeDevice();
    // The audio subsystem brings SDL's event subsystem with it, whose handlers would
    // catch the program's interrupt and terminate signals; the program's own must stay.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        fail(makeSoundError(kSoundNoDevice, QString::fromUtf8(SDL_GetError())));
    audioStarted_ = true;

    SDL_AudioSpec wanted{};
    wanted.freq = options_.rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Uint8(options_.channels);
    wanted.samples = Uint16(options_.bufferFrames);
    wanted.callback = &SdlSoundPlayer::fillBuffer;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The format stays 16-bit so the mixer needs one code path; rate and channels follow
    // the device so SDL does not resample on the way out.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        const QString reason = QString::fromUtf8(SDL_GetError());
        closeDevice();
        fail(makeSoundError(kSoundNoDevice, reason));
    }
    format_ = DeviceFormat{obtained.freq, obtained.channels};
    bufferFrames_ = obtained.samples;
    cache_ = std::make_unique<WaveCache>(format_, options_.cacheBudgetBytes);
    mixer_ = QueueMixer{};
    SDL_PauseAudioDevice(device_, 0);
}

void SdlSoundPlayer::fillBuffer(void* self, quint8* stream, int bytes) {
    auto* player = static_cast<SdlSoundPlayer*>(self);
    const int channels = player->format_.channels;
    const int frames = bytes / int(sizeof(qint16)) / channels;
    player->mixer_.mix(reinterpret_cast<qint16*>(stream), frames, channels);
}

void SdlSoundPlayer::fail(const SoundError& error) {
    lastErrorTexts_.insert(error.number(), error.description());
    throw error;
}

void SdlSoundPlayer::requireRunning() {
    if (device_ == 0)
        fail(makeSoundError(kSoundNotStarted));
    if (SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING)
        fail(makeSoundError(kSoundDeviceLost, QString::fromUtf8(SDL_GetError())));
}

std::shared_ptr<const WaveClip> SdlSoundPlayer::clipFor(const QString& path) {
    requireRunning();
    try {
        return cache_->clip(path);
    } catch (const SoundError& error) {
        fail(error);
    }
}

void SdlSoundPlayer::QueueFile(const QString& path, qint16) {
    auto clip = clipFor(path);
    DeviceLock lock(device_);
    mixer_.queue(std::move(clip));
}

void SdlSoundPlayer::PlayFileQueue() {
    requireRunning();
    DeviceLock lock(device_);
    mixer_.startQueue();
}

void SdlSoundPlayer::EmptyFileQueue() {
    requireRunning();
    DeviceLock lock(device_);
    mixer_.clearQueue();
}

bool SdlSoundPlayer::PlayingQueue() {
    if (device_ == 0 || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING)
        return false;
    DeviceLock lock(device_);
    return mixer_.queuePlaying();
}

// The device's own thread does the work; the waiting loop only needs to yield the
// processor for a fraction of a buffer.
void SdlSoundPlayer::RunWavePump() {
    SDL_Delay(2);
}

void SdlSoundPlayer::PlayFile(const QString& path, qint16) {
    auto clip = clipFor(path);
    DeviceLock lock(device_);
    mixer_.playNow(std::move(clip));
}

QString SdlSoundPlayer::ErrorString(qint16, qint32 number) {
    return lastErrorTexts_.value(number, soundErrorText(number));
}

qint64 SdlSoundPlayer::framesDelivered() const {
    if (device_ == 0)
        return 0;
    DeviceLock lock(device_);
    return mixer_.framesMixed();
}

} // namespace quillory
