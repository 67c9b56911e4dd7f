// Keeping a place must never be felt at a key: what the keeper does on the user-interface
// thread (the snapshot) is microseconds, and the write on its own thread a few milliseconds,
// for the largest crossword a list makes, half solved.
#include "core/Layout.h"
#include "core/PlaySession.h"
#include "places/PlaceFile.h"
#include "places/PlaceStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quillory;

namespace {

Crossword fullCrossword() {
    QStringList words, clues;
    for (int i = 0; i < 101; ++i) {
        QString word;
        for (int n = i + 1; n > 0; n /= 26)
            word += QChar(u'A' + n % 26);
        words << word + QStringLiteral("WORDS");
        clues << QStringLiteral("A clue of a sensible length for word %1").arg(i + 1);
    }
    const QVector<QVector<QString>> cells = generateLayout(words, 1).cells();
    return Crossword::fromLayout(cells, numberCrossword(cells, words, clues));
}

// 101 words laid out, every other square typed, every other entry found.
struct HalfSolved {
    HalfSolved() {
        for (int i = 0; i < crossword.entries().size(); i += 2)
            play.restoreFound(crossword.entries()[i].answer);
        for (int r = 0; r < crossword.rows(); ++r) {
            for (int c = (r % 2); c < crossword.cols(); c += 2) {
                play.moveTo({r, c});
                play.type(crossword.cell({r, c}).answer.isNull() ? u'Q'
                                                                 : crossword.cell({r, c}).answer);
            }
        }
        place = {placeIdentity(QStringLiteral("/lists/Full.qyl"), "list"), keptGridOf(crossword),
                 play.snapshot()};
    }
    Crossword crossword = fullCrossword();
    PlaySession play{crossword};
    Place place;
};

const HalfSolved& halfSolved() {
    static const HalfSolved kept;
    return kept;
}

void BM_SnapshotOnTheUiThread(benchmark::State& state) {
    const HalfSolved& kept = halfSolved();
    for (auto _ : state)
        benchmark::DoNotOptimize(Place{kept.place.puzzle, kept.place.grid, kept.play.snapshot()});
    state.counters["squares"] = kept.crossword.rows() * kept.crossword.cols();
    state.counters["entries"] = double(kept.crossword.entries().size());
    state.counters["typed"] = double(kept.place.play.typed.size());
    state.counters["found"] = double(kept.place.play.found.size());
}

void BM_PlaceToJson(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(placeJson(halfSolved().place));
    state.counters["bytes"] = double(placeJson(halfSolved().place).size());
}

void BM_ReadAndCheckPlace(benchmark::State& state) {
    const QByteArray bytes = placeJson(halfSolved().place);
    for (auto _ : state) {
        if (!parsePlace(bytes).place)
            state.SkipWithError("the place did not read back");
    }
}

void BM_SavePlaceWhole(benchmark::State& state) {
    QTemporaryDir folder;
    const PlaceStore store(folder.path());
    for (auto _ : state) {
        if (store.save(halfSolved().place))
            state.SkipWithError("the place was not saved");
    }
}

} // namespace

BENCHMARK(BM_SnapshotOnTheUiThread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceToJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndCheckPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePlaceWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
