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

SdlSoundPlayer::SdlSoundPlayer(Options options)
    : options_(std::move(options)), reopener_(std::chrono::seconds(1), [this] { return now(); }) {}

std::chrono::steady_clock::time_point SdlSoundPlayer::now() const {
    return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

SdlSoundPlayer::~SdlSoundPlayer() {
    closeDevice();
}

// Waits for a reopening attempt under way: it may be about to hand over a device that
// must be closed before the audio subsystem goes.
void SdlSoundPlayer::closeDevice() {
    reopener_.wait();
    if (auto opened = reopener_.takeResult(); opened && opened->id != 0)
        SDL_CloseAudioDevice(opened->id);
    for (quint32* device : {&lostDevice_, &device_}) {
        if (*device != 0)
            SDL_CloseAudioDevice(*device);
        *device = 0;
    }
    lostSince_.reset();
    transportStarted_ = false;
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
    const OpenedDevice opened = openDevice();
    if (opened.id == 0) {
        closeDevice();
        fail(makeSoundError(kSoundNoDevice, opened.failure));
    }
    transportStarted_ = true;
    startDevice(opened);
}

// Opens the default device, paused. Runs on the caller's thread at start and on the
// reopener's afterwards, so it touches nothing but the options.
OpenedDevice SdlSoundPlayer::openDevice() {
    if (options_.deviceGate && !options_.deviceGate())
        return OpenedDevice{0, {}, 0, QStringLiteral("the device is not there")};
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
    const quint32 id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0)
        return OpenedDevice{0, {}, 0, QString::fromUtf8(SDL_GetError())};
    return OpenedDevice{id, DeviceFormat{obtained.freq, obtained.channels}, obtained.samples, {}};
}

// Plays on a newly opened device with nothing left over from before: sounds queued
// while there was no device are stale by now. Clips keep their format as long as the
// device does.
void SdlSoundPlayer::startDevice(const OpenedDevice& opened) {
    if (!cache_ || opened.format != format_)
        cache_ = std::make_unique<WaveCache>(opened.format, options_.cacheBudgetBytes);
    device_ = opened.id;
    format_ = opened.format;
    bufferFrames_ = opened.bufferFrames;
    cutQueue();
    mixer_ = QueueMixer{};
    lostSince_.reset();
    SDL_PauseAudioDevice(device_, 0);
}

void SdlSoundPlayer::fillBuffer(void* self, quint8* stream, int bytes) {
    auto* player = static_cast<SdlSoundPlayer*>(self);
    const int channels = player->format_.channels;
    const int frames = bytes / int(sizeof(qint16)) / channels;
    player->mixer_.mix(reinterpret_cast<qint16*>(stream), frames, channels);
    if (player->mixer_.takePlayedOut())
        player->reportQueueEnd(QueueEnd::PlayedOut);
}

// Posted, never emitted in place: from the device's thread the report crosses to the
// player's own, which the device never waits on, and from the caller's a listener must
// not run inside the sound call that ended the run.
void SdlSoundPlayer::reportQueueEnd(QueueEnd end) {
    QMetaObject::invokeMethod(
        this, [this, end] { emit queueEnded(end); }, Qt::QueuedConnection);
}

// Only with the device locked, paused or closed: the mixer is the caller's alone.
void SdlSoundPlayer::cutQueue() {
    if (mixer_.clearQueue())
        reportQueueEnd(QueueEnd::CutOff);
}

void SdlSoundPlayer::fail(const SoundError& error) {
    lastErrorTexts_.insert(error.number(), error.description());
    throw error;
}

void SdlSoundPlayer::requireRunning() {
    if (!transportStarted_)
        fail(makeSoundError(kSoundNotStarted));
    adoptReopenedDevice();
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING)
        return;
    const QString reason = device_ != 0 ? QString::fromUtf8(SDL_GetError()) : QString();
    noteLoss();
    startReopening();
    fail(makeSoundError(kSoundDeviceLost, reason));
}

// SDL goes on calling a lost device's callback; pausing it stops that, so the mixer is
// left to this thread until a new device starts.
void SdlSoundPlayer::noteLoss() {
    if (device_ == 0)
        return;
    SDL_PauseAudioDevice(device_, 1);
    // Nothing queued will be heard; whoever waits for the run learns it now.
    cutQueue();
    lostDevice_ = std::exchange(device_, 0);
    lostSince_ = now();
}

void SdlSoundPlayer::startReopening() {
    const quint32 lost = lostDevice_;
    const bool started = reopener_.tryStart([this, lost] {
        if (lost != 0)
            SDL_CloseAudioDevice(lost);
        return openDevice();
    });
    if (started)
        lostDevice_ = 0;
}

void SdlSoundPlayer::adoptReopenedDevice() {
    const std::optional<OpenedDevice> opened = reopener_.takeResult();
    if (!opened)
        return;
    if (opened->id == 0)
        lastErrorTexts_.insert(kSoundDeviceLost,
                               makeSoundError(kSoundDeviceLost, opened->failure).description());
    else
        startDevice(*opened);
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
    cutQueue();
}

bool SdlSoundPlayer::PlayingQueue() {
    if (device_ == 0 || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING)
        return false;
    DeviceLock lock(device_);
    return mixer_.queuePlaying();
}

// The device's own thread does the work; the waiting loop only needs to yield the
// processor for a fraction of a buffer.
void SdlSoundPlayer::pumpSoundQueue() {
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

std::chrono::milliseconds SdlSoundPlayer::unavailableFor() {
    if (!lostSince_)
        return {};
    return std::chrono::duration_cast<std::chrono::milliseconds>(now() - *lostSince_);
}

qint64 SdlSoundPlayer::framesDelivered() const {
    if (device_ == 0)
        return 0;
    DeviceLock lock(device_);
    return mixer_.framesMixed();
}

} // namespace quillory
