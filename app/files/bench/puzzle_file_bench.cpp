// Opening and saving a full list must be instant: each is a few milliseconds at most.
#include "files/PuzzleFile.h"
#include "platform/Cipher.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

using namespace quillory;

namespace {

WordList fullList() {
    WordList list;
    for (int i = 0; i < kListCapacity; ++i) {
        QString word;
        for (int n = i + 1; n > 0; n /= 26)
            word += QChar(u'A' + n % 26);
        list.words[i] = word + QStringLiteral("LONGERWORDXX");
        list.clues[i] = QStringLiteral("A clue of a sensible length for word %1").arg(i + 1);
    }
    list.wordCount = kListCapacity;
    return list;
}

QByteArray savedList(const WordList& list) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString key;
    writePuzzleFile(buffer, list, encipherText(QStringLiteral("MOSSGLADE"), key),
                    kDefaultCipherKey);
    return buffer.data();
}

void BM_Save101Words(benchmark::State& state) {
    const WordList list = fullList();
    for (auto _ : state)
        benchmark::DoNotOptimize(savedList(list));
}

void BM_Open101Words(benchmark::State& state) {
    QByteArray bytes = savedList(fullList());
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const PuzzleFileRead read = readPuzzleFile(buffer, kDefaultCipherKey);
        if (read.list.wordCount != kListCapacity)
            state.SkipWithError("the list did not read back");
    }
}

} // namespace

BENCHMARK(BM_Save101Words)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open101Words)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
