// Opening a crossword file must feel instant, and the worst file the readers take (the
// largest grid, clues up to the size cap) must still be read in a blink.
#include "crosswordfiles/IpuzReader.h"
#include "crosswordfiles/PuzReader.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

using namespace quillory;

namespace {

// The largest grid: 60 by 60, a block after every three squares both ways, so every
// entry is three letters long; each clue long enough to bring the file near the cap.
QByteArray largestIpuz() {
    const int side = kMaxCrosswordSide;
    const auto open = [](int r, int c) { return r % 4 != 3 && c % 4 != 3; };
    QJsonArray puzzle;
    QJsonArray solution;
    QJsonArray across;
    QJsonArray down;
    const QString clue(2900, u'x');
    int number = 0;
    for (int r = 0; r < side; ++r) {
        QJsonArray puzzleRow;
        QJsonArray solutionRow;
        for (int c = 0; c < side; ++c) {
            const bool startsAcross =
                open(r, c) && (c == 0 || !open(r, c - 1)) && c + 1 < side && open(r, c + 1);
            const bool startsDown =
                open(r, c) && (r == 0 || !open(r - 1, c)) && r + 1 < side && open(r + 1, c);
            if (startsAcross || startsDown)
                ++number;
            if (startsAcross)
                across.append(QJsonArray{number, clue});
            if (startsDown)
                down.append(QJsonArray{number, clue});
            puzzleRow.append(!open(r, c) ? QJsonValue("#")
                                         : QJsonValue(startsAcross || startsDown ? number : 0));
            solutionRow.append(open(r, c) ? "A" : "#");
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
    }
    const QJsonObject root{{"version", "http://ipuz.org/v2"},
                           {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
                           {"dimensions", QJsonObject{{"width", side}, {"height", side}}},
                           {"puzzle", puzzle},
                           {"solution", solution},
                           {"clues", QJsonObject{{"Across", across}, {"Down", down}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void readEach(benchmark::State& state, QByteArray bytes, bool ipuz) {
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const CrosswordFileRead read = ipuz ? readIpuz(buffer) : readPuz(buffer);
        if (!read.ok())
            state.SkipWithError(qPrintable(read.reason));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadNewspaperPuz(benchmark::State& state) {
    QFile file(QStringLiteral(QUILLORY_CROSSWORD_FIXTURES "/newspaper15.puz"));
    file.open(QIODevice::ReadOnly);
    readEach(state, file.readAll(), false);
}

void BM_ReadLargestIpuz(benchmark::State& state) {
    const QByteArray bytes = largestIpuz();
    state.counters["file MiB"] = double(bytes.size()) / (1024 * 1024);
    readEach(state, bytes, true);
}

void BM_RefuseOversizedFile(benchmark::State& state) {
    QByteArray bytes(kMaxCrosswordFileBytes * 4, ' ');
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (readIpuz(buffer).refusal != CrosswordRefusal::TooLarge)
            state.SkipWithError("an oversized file was not refused");
    }
}

} // namespace

BENCHMARK(BM_ReadNewspaperPuz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLargestIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseOversizedFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
