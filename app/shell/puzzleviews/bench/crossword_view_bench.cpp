// The crossword must appear at once: from the menu command to the grid and both lists
// filled for a list of 101 words, with a recording sound player in place of the device.
#include "testing/PuzzleProgram.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace quillory;

namespace {

void BM_CrosswordFromMenu(benchmark::State& run) {
    testing::PuzzleProgram program;
    program.layOut(testing::hundredAndOneWords(6), QStringLiteral("clue of "), false);
    for (auto _ : run)
        program.views.showCrossword();
    run.counters["placed"] = program.doc.puzzle.placedCount;
    run.counters["rows"] = program.form.acrossList.count() + program.form.downList.count() - 2;
}

} // namespace

BENCHMARK(BM_CrosswordFromMenu)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
