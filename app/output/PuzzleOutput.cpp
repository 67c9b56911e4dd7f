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

// The crossword as the student left it: the letters typed so far are on the session being
// played; with none, the crossword as laid out.
const Crossword& crosswordPlayed(const PuzzleDocument& doc) {
    const PlaySession* session = doc.crosswordPlay.session();
    return session ? session->crossword() : doc.puzzle.crossword;
}

// The crossword in the colours the screen gives its open squares.
PrintedGrid crosswordOf(const PuzzleDocument& doc, CrosswordLetters letters) {
    const Puzzle& puzzle = doc.puzzle;
    const QColor fore =
        puzzle.normalForeColor ? QColor::fromRgb(*puzzle.normalForeColor) : QColor(Qt::black);
    const QColor back =
        puzzle.normalBackColor ? QColor::fromRgb(*puzzle.normalBackColor) : QColor(Qt::white);
    return crosswordSheet(crosswordPlayed(doc), letters, fore, back);
}

PrintedGrid sheetFor(const PuzzleDocument& doc, const ShownPuzzle& shown, const GridModel& screen,
                     bool answerKey) {
    return answerKey ? answerSheet(doc, shown, screen) : puzzleSheet(doc, shown, screen);
}

} // namespace

PrintedGrid puzzleSheet(const PuzzleDocument& doc, const ShownPuzzle& shown,
                        const GridModel& screen) {
    if (shown.isCrossword())
        return crosswordOf(doc, CrosswordLetters::Typed);
    return wordSearchSheet(screen, shown.firstGridCol);
}

PrintedGrid answerSheet(const PuzzleDocument& doc, const ShownPuzzle& shown,
                        const GridModel& screen) {
    if (shown.isCrossword())
        return crosswordOf(doc, CrosswordLetters::Answers);
    PrintedGrid key = wordSearchSheet(screen, shown.firstGridCol);
    const qsizetype count =
        std::min<qsizetype>(doc.puzzle.placedCount, doc.puzzle.placedWords.size());
    keepWordSearchAnswers(key, doc.puzzle.placedWords.mid(0, count));
    return key;
}

PrintInput printInputFor(const PuzzleDocument& doc, const ShownPuzzle& shown,
                         const GridModel& screen, bool answerKey, const PrintStyle& style) {
    return PrintInput{titleFor(doc, answerKey),
                      outputLists(doc, shown),
                      sheetFor(doc, shown, screen, answerKey),
                      kPrinterFontSize,
                      style,
                      answerKey};
}

QByteArray embossedPuzzle(const PuzzleDocument& doc, const ShownPuzzle& shown,
                          const GridModel& screen, BrailleTranslator& translator,
                          const EmbossLayout& layout, bool answerKey) {
    const EmbossInput input{titleFor(doc, answerKey), outputLists(doc, shown),
                            brailleGridRows(sheetFor(doc, shown, screen, answerKey))};
    return embossDocument(input, translator, layout);
}

} // namespace quillory
