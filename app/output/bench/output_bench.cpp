// Embossing and printing a crossword of 101 words, built by the real views: the braille
// translation and the document, and the two pages printed to a PDF file.
#include "output/EmbossDocument.h"
#include "output/LouisTranslator.h"
#include "output/PrintLayout.h"
#include "output/PuzzleOutput.h"
#include "testing/PuzzleProgram.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <liblouis/liblouis.h>

using namespace quillory;

namespace {

// The crossword of every benchmark here, built once by the real views.
struct Program : testing::PuzzleProgram {
    Program() {
        doc.puzzleFilePath = QStringLiteral("/tmp/Animals of the world.qyl");
        layOut(testing::hundredAndOneWords(8), QStringLiteral("A clue for the word "), true);
        views.showCrossword();
    }
};

Program& program() {
    static Program shared;
    return shared;
}

void BM_EmbossCrossword(benchmark::State& run) {
    Program& p = program();
    LouisTranslator louis(kDefaultBrailleTable);
    louis.translate(QStringLiteral("warm")); // the tables are compiled once per process
    QByteArray bytes;
    for (auto _ : run) {
        const EmbossInput input{outputTitle(p.doc), outputLists(p.doc, p.shown),
                                brailleGridRows(puzzleSheet(p.doc, p.shown))};
        bytes = embossDocument(input, louis, {40, 25});
        benchmark::DoNotOptimize(bytes.data());
    }
    run.counters["placed"] = p.doc.puzzle.placedCount;
    run.counters["bytes"] = static_cast<double>(bytes.size());
}

// The first emboss of a run of the program also compiles the braille tables.
void BM_EmbossCrosswordFirstTime(benchmark::State& run) {
    Program& p = program();
    for (auto _ : run) {
        run.PauseTiming();
        lou_free();
        run.ResumeTiming();
        LouisTranslator louis(kDefaultBrailleTable);
        const EmbossInput input{outputTitle(p.doc), outputLists(p.doc, p.shown),
                                brailleGridRows(puzzleSheet(p.doc, p.shown))};
        const QByteArray bytes = embossDocument(input, louis, {40, 25});
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_PrintCrosswordToPdf(benchmark::State& run) {
    Program& p = program();
    QTemporaryDir dir;
    for (auto _ : run) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("crossword.pdf")));
        const PrintInput input{outputTitle(p.doc),
                               outputLists(p.doc, p.shown),
                               puzzleSheet(p.doc, p.shown),
                               12,
                               {static_cast<PrintSize>(run.range(0)), false},
                               false};
        if (!printPuzzle(printer, input))
            run.SkipWithError("the PDF could not be written");
    }
    run.counters["rows"] = static_cast<double>(p.doc.puzzle.crossword.entries().size());
}

} // namespace

BENCHMARK(BM_EmbossCrossword)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmbossCrosswordFirstTime)->Unit(benchmark::kMillisecond);
// Standard, large and extra large print.
BENCHMARK(BM_PrintCrosswordToPdf)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
