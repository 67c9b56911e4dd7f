#include "audio/WaveLoader.h"

#include "audio/SoundErrors.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace quillory {
namespace {

QString sdlReason() {
    return QString::fromUtf8(SDL_GetError());
}

// Owns what SDL_LoadWAV_RW hands back.
struct DecodedWave {
    SDL_AudioSpec layout{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~DecodedWave() { SDL_FreeWAV(data); }
};

QString unreadable(const QString& name) {
    return name + QStringLiteral(" (") + sdlReason() + QStringLiteral(")");
}

// SDL's one-shot converter rather than its audio stream: the stream of this SDL release
// drops the tail of a resampled clip when flushed.
std::vector<qint16> convert(const DecodedWave& wave, const DeviceFormat& format,
                            const QString& name) {
    SDL_AudioCVT cvt;
    const int needed =
        SDL_BuildAudioCVT(&cvt, wave.layout.format, wave.layout.channels, wave.layout.freq,
                          AUDIO_S16SYS, Uint8(format.channels), format.rate);
    if (needed < 0)
        throw makeSoundError(kSoundFileUnreadable, unreadable(name));
    const Uint32 frameBytes =
        Uint32(SDL_AUDIO_BITSIZE(wave.layout.format) / 8) * wave.layout.channels;
    const Uint32 length = frameBytes ? wave.length - wave.length % frameBytes : 0;
    std::vector<Uint8> buffer(size_t(length) * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), wave.data, length);
    int converted = int(length);
    if (needed > 0) {
        cvt.buf = buffer.data();
        cvt.len = int(length);
        if (SDL_ConvertAudio(&cvt) != 0)
            throw makeSoundError(kSoundFileUnreadable, unreadable(name));
        converted = cvt.len_cvt;
    }
    std::vector<qint16> samples(size_t(converted) / sizeof(qint16));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(qint16));
    // Whole frames only, so the mixer never splits a frame across channels.
    samples.resize(samples.size() - samples.size() % size_t(format.channels));
    return samples;
}

} // namespace

std::shared_ptr<const WaveClip> decodeWave(const QByteArray& data, const QString& name,
                                           const DeviceFormat& format) {
    DecodedWave wave;
    SDL_RWops* source = SDL_RWFromConstMem(data.constData(), int(data.size()));
    if (!source || !SDL_LoadWAV_RW(source, 1, &wave.layout, &wave.data, &wave.length))
        throw makeSoundError(kSoundFileUnreadable, unreadable(name));
    auto clip = std::make_shared<WaveClip>();
    clip->channels = format.channels;
    clip->samples = convert(wave, format, name);
    return clip;
}

std::shared_ptr<const WaveClip> loadWaveFile(const QString& path, const DeviceFormat& format) {
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw makeSoundError(kSoundFileNotFound, path);
    if (!file.open(QIODevice::ReadOnly))
        throw makeSoundError(kSoundFileUnreadable, path + QStringLiteral(" (") +
                                                       file.errorString() + QStringLiteral(")"));
    return decodeWave(file.readAll(), path, format);
}

} // namespace quillory
