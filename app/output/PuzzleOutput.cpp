#include "output/PuzzleOutput.h"

#include "output/AnswerKey.h"
#include "output/OutputCommands.h"
#include "output/OutputContent.h"

#include <algorithm>

namespace quillory {
namespace {

QString titleFor(const PuzzleDocument& doc, bool answerKey) {
    const QString title = outputTitle(doc);
    return answerKey ? answerKeyTitle(title) : title;
}

} // namespace

PrintInput printInputFor(const PuzzleDocument& doc, const ShownPuzzle& shown, const GridModel& grid,
                         bool answerKey, const PrintStyle& style) {
    return PrintInput{titleFor(doc, answerKey),
                      outputLists(doc, shown, grid),
                      &grid,
                      shown.firstGridCol,
                      kPrinterFontSize,
                      style,
                      answerKey};
}

QByteArray embossedPuzzle(const PuzzleDocument& doc, const ShownPuzzle& shown,
                          const GridModel& grid, BrailleTranslator& translator,
                          const EmbossLayout& layout, bool answerKey) {
    const EmbossInput input{titleFor(doc, answerKey), outputLists(doc, shown, grid),
                            brailleGridRows(grid, shown.firstGridCol)};
    return embossDocument(input, translator, layout);
}

void makeAnswerGrid(const PuzzleDocument& doc, const ShownPuzzle& shown, const GridModel& screen,
                    GridModel& key) {
    copyGrid(screen, key);
    if (shown.isCrossword()) {
        fillCrosswordAnswers(key, doc.puzzle, shown.firstGridCol);
        return;
    }
    const qsizetype count =
        std::min<qsizetype>(doc.puzzle.placedCount, doc.puzzle.placedWords.size());
    keepWordSearchAnswers(key, doc.puzzle.placedWords.mid(0, count), shown.firstGridCol);
}

} // namespace quillory
