// Typing a list must never feel slow: adding a word to a list of 100, or deleting one,
// rebuilds the grid, with all its tries when a word cannot be placed.
#include "editor/WordListEditor.h"
#include "testing/RecordingBuildServices.h"
#include "testing/ScriptedDialogs.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <random>

using namespace quillory;

namespace {

class NoFiles : public EditorServices {
public:
    void saveFile() override {}
    void saveFileAs() override {}
    QString masterListPassword() override { return {}; }
    bool passListLock() override { return true; }
    void echoLetterCount(int) override {}
};

QStringList hundredWords() {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> length(3, 12);
    std::uniform_int_distribution<int> letter(0, 25);
    QStringList words;
    while (words.size() < 100) {
        QString word;
        for (int i = length(random); i > 0; --i)
            word += QChar(u'A' + letter(random));
        if (!words.contains(word))
            words << word;
    }
    return words;
}

// The editor over a list of a hundred words, as the teacher left it.
struct HundredWordEditor {
    HundredWordEditor() : driver(doc, shown, form, dialogs) {
        build.listenTo(driver);
        shown.screenWidthPx = 1920;
    }
    void fill() {
        editor.newList();
        for (int i = 0; i < words.size(); ++i) {
            doc.list.words[i] = words[i];
            doc.list.clues[i] = kNoClue;
            form.cboWordList.addItem(words[i]);
            form.cboClueList.addItem(kNoClue);
        }
        doc.list.wordCount = static_cast<qint16>(words.size());
    }

    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    testing::RecordingBuildServices build;
    NoFiles files;
    GenerationDriver driver;
    WordListEditor editor{doc, shown, form, dialogs, driver, build, files, audio};
    const QStringList words = hundredWords();
};

void addWordToHundred(benchmark::State& run, const QString& newWord) {
    HundredWordEditor bench;
    int tries = 0;
    for (auto _ : run) {
        run.PauseTiming();
        bench.fill();
        bench.form.txtWords.setText(newWord);
        run.ResumeTiming();
        bench.editor.onAddClicked();
        tries += bench.driver.lastTryCount();
    }
    run.counters["tries"] = benchmark::Counter(tries, benchmark::Counter::kAvgIterations);
}

// A hundred random words rarely all fit 24 rows, so this usually runs all its tries.
void BM_AddWordToHundred(benchmark::State& run) {
    addWordToHundred(run, QStringLiteral("lantern"));
}

// Digits share no letter with the list: this word is never placed.
void BM_AddUnplaceableWordToHundred(benchmark::State& run) {
    addWordToHundred(run, QStringLiteral("1234"));
}

// Delete lays the grid out again at once, with the words that are left.
void BM_DeleteWordFromHundred(benchmark::State& run) {
    HundredWordEditor bench;
    int tries = 0;
    for (auto _ : run) {
        run.PauseTiming();
        bench.fill();
        bench.form.cboWordList.setCurrentIndex(50);
        bench.editor.onWordComboActivated();
        run.ResumeTiming();
        bench.editor.onDeleteClicked();
        tries += bench.driver.lastTryCount();
    }
    if (bench.doc.list.wordCount != 99)
        run.SkipWithError("the word was not deleted");
    run.counters["tries"] = benchmark::Counter(tries, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_AddWordToHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddUnplaceableWordToHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteWordFromHundred)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
