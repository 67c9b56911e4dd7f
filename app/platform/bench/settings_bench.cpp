// Reading the settings must take time in proportion to the file's size: a file of many
// values is read in milliseconds, and one too large to be settings is refused at once.
#include "platform/KeptSettings.h"
#include "platform/SettingsFileFormat.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quillory;

namespace {

// One key holding as many values as fit in `bytes`, each of another name: the case where a
// search of the values read so far for every new one would make the time grow with the
// square of the size.
QByteArray manyValues(qint64 bytes) {
    QByteArray text = "[Software\\Pellaro\\Quillory\\Settings]\n";
    for (int i = 0; text.size() < bytes; ++i)
        text += "\"Value" + QByteArray::number(i) + "\"=\"some text of a value\"\n";
    text.truncate(bytes);
    return text;
}

void BM_ParseSettings(benchmark::State& state) {
    const QByteArray text = manyValues(state.range(0));
    for (auto _ : state) {
        bool damaged = false;
        benchmark::DoNotOptimize(parseSettingsFile(text, &damaged));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

// From the file on disk to the first value read, as at start-up.
void BM_OpenSettingsFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(manyValues(state.range(0))) < 0) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    file.close();
    for (auto _ : state) {
        const SettingsStore store(path);
        benchmark::DoNotOptimize(store.value(settings::kSelfVoice));
    }
    state.counters["refused"] = state.range(0) > kSettingsFileSizeLimit;
}

} // namespace

BENCHMARK(BM_ParseSettings)->Arg(1000 * 1000)->Arg(10 * 1000 * 1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSettingsFile)
    ->Arg(1000 * 1000)
    ->Arg(10 * 1000 * 1000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
