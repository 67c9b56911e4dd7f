// The crossword must appear at once: from the menu command to the grid and both lists
// filled for a list of 101 words, with a recording sound player in place of the device.
#include "audio/testing/FakeSoundPlayer.h"
#include "build/PuzzleViews.h"
#include "testing/ScriptedDialogs.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <random>

using namespace quillory;

namespace {

QStringList hundredAndOneWords() {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> length(3, 6);
    const QString letters = QStringLiteral("AEIOUAEIOURSTLNRSTLNBCDGMP");
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    QStringList words;
    while (words.size() < 101) {
        QString word;
        for (int i = length(random); i > 0; --i)
            word += letters[letter(random)];
        if (!words.contains(word))
            words << word;
    }
    return words;
}

// The views and the driver call each other, as in the main window.
struct Program {
    Program()
        : views(doc, state, form, dialogs, driver), driver(doc, state, form, dialogs, views) {}

    PuzzleDocument doc;
    ProgramState state;
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    PuzzleViews views;
    GenerationDriver driver;
};

void BM_CrosswordFromMenu(benchmark::State& run) {
    Program program;
    program.state.soundPlayer = std::make_shared<testing::FakeSoundPlayer>();
    program.state.soundPlayerReady = true;
    program.state.screenWidthPx = 1920;
    const QStringList words = hundredAndOneWords();
    for (int i = 0; i < words.size(); ++i) {
        program.doc.list.words[i] = words[i];
        program.doc.list.clues[i] = QStringLiteral("clue of ") + words[i];
    }
    program.doc.list.wordCount = static_cast<qint16>(words.size());
    program.doc.editing = true;
    bool reshuffle = false;
    program.driver.fillGrid(reshuffle);
    program.driver.buildPlacedWordList();
    for (auto _ : run)
        program.views.mnuViewCrossWord_Click();
    run.counters["placed"] = program.doc.puzzle.placedCount;
    run.counters["rows"] =
        program.form.lstWordListDisplay.count() + program.form.lstClueListDisplay.count() - 2;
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
