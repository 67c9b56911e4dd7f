// How long the program itself takes from a key's QueueFile + PlayFileQueue to samples
// ready for the device. Run by hand:
//   build/bin/sound_latency_bench
// The device then plays them at its next buffer, at most one buffer later.

#include "audio/QueueMixer.h"
#include "audio/SdlSoundPlayer.h"
#include "audio/WaveCache.h"
#include "audio/WaveLoader.h"
#include "audio/testing/WaveWriter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace quillory;

namespace {

// Clips like recorded letters: a third of a second of 22050 Hz mono speech, in as many
// files as asked for.
const QStringList& letterLikeFiles() {
    static QTemporaryDir dir;
    static const QStringList paths = [] {
        std::vector<qint16> samples;
        for (int i = 0; i < 22050 / 3; ++i)
            samples.push_back(qint16(8000 * std::sin(i * 0.07) * std::sin(i * 0.0011)));
        QStringList files;
        for (int n = 0; n < 16; ++n) {
            files.append(dir.filePath(QStringLiteral("letter%1.wav").arg(n)));
            testing::writeWave(files.back(), samples, 22050, 1);
        }
        return files;
    }();
    return paths;
}

const QString& letterLikeFile() {
    return letterLikeFiles().front();
}

// The key path once the file has been used: look up the converted clip, queue it and
// start the queue (and empty it again, so the queue does not grow between rounds).
void queueAndStartCached(benchmark::State& state) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlSoundPlayer player;
    player.InitTransport();
    player.QueueFile(letterLikeFile());
    player.EmptyFileQueue();
    for (auto _ : state) {
        player.QueueFile(letterLikeFile());
        player.PlayFileQueue();
        player.EmptyFileQueue();
    }
}
BENCHMARK(queueAndStartCached)->Unit(benchmark::kMicrosecond);

// What the device's callback does for the first buffer of a new sound.
void mixFirstBuffer(benchmark::State& state) {
    const DeviceFormat format{48000, 2};
    const auto clip = loadWaveFile(letterLikeFile(), format);
    std::vector<qint16> buffer(512 * 2);
    QueueMixer mixer;
    for (auto _ : state) {
        mixer.queue(clip);
        mixer.startQueue();
        mixer.mix(buffer.data(), 512, 2);
        mixer.clearQueue();
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(mixFirstBuffer)->Unit(benchmark::kMicrosecond);

// For comparison: the first use of a file, read, decoded and converted.
void decodeAndConvertFirstUse(benchmark::State& state) {
    const DeviceFormat format{48000, 2};
    for (auto _ : state)
        benchmark::DoNotOptimize(loadWaveFile(letterLikeFile(), format));
}
BENCHMARK(decodeAndConvertFirstUse)->Unit(benchmark::kMicrosecond);

// The first use of a file as a key meets it: through the player's cache when the cache
// is full, so the clip is decoded, converted, kept, and the oldest clip dropped. The
// files are used in turn and the budget holds half of them, so every use is a first use.
void firstUseThroughAFullCache(benchmark::State& state) {
    const DeviceFormat format{48000, 2};
    const QStringList& files = letterLikeFiles();
    const qsizetype clipBytes = loadWaveFile(files.front(), format)->frames() * 2 * 2;
    WaveCache cache(format, clipBytes * files.size() / 2);
    qsizetype next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.clip(files.at(next++ % files.size())));
}
BENCHMARK(firstUseThroughAFullCache)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
