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

// The grid's colours as the screen last showed them: those the crossword kept, else the
// grid's own.
QColor normalForeColour(const Puzzle& puzzle) {
    return puzzle.normalForeColor ? QColor::fromRgb(*puzzle.normalForeColor) : QColor(Qt::black);
}

QColor normalBackColour(const Puzzle& puzzle) {
    return puzzle.normalBackColor ? QColor::fromRgb(*puzzle.normalBackColor) : QColor(Qt::white);
}

PrintedGrid wordSearchOf(const PuzzleDocument& doc, const ShownPuzzle& shown) {
    const Puzzle& puzzle = doc.puzzle;
    return wordSearchSheet(puzzle.wordSearch, shown.firstGridCol, puzzle.cellFontSize,
                           normalForeColour(puzzle), normalBackColour(puzzle));
}

// The crossword in the colours the screen gives its open squares.
PrintedGrid crosswordOf(const PuzzleDocument& doc, CrosswordLetters letters) {
    return crosswordSheet(crosswordPlayed(doc), letters, normalForeColour(doc.puzzle),
                          normalBackColour(doc.puzzle));
}

PrintedGrid sheetFor(const PuzzleDocument& doc, const ShownPuzzle& shown, bool answerKey) {
    return answerKey ? answerSheet(doc, shown) : puzzleSheet(doc, shown);
}

} // namespace

PrintedGrid puzzleSheet(const PuzzleDocument& doc, const ShownPuzzle& shown) {
    if (shown.isCrossword())
        return crosswordOf(doc, CrosswordLetters::Typed);
    PrintedGrid sheet = wordSearchOf(doc, shown);
    const int found = std::clamp<int>(doc.play.foundCount, 0, kListCapacity);
    showFoundWords(sheet,
                   QStringList(doc.play.foundWords.begin(), doc.play.foundWords.begin() + found));
    return sheet;
}

PrintedGrid answerSheet(const PuzzleDocument& doc, const ShownPuzzle& shown) {
    if (shown.isCrossword())
        return crosswordOf(doc, CrosswordLetters::Answers);
    PrintedGrid key = wordSearchOf(doc, shown);
    const qsizetype count =
        std::min<qsizetype>(doc.puzzle.placedCount, doc.puzzle.placedWords.size());
    keepWordSearchAnswers(key, doc.puzzle.placedWords.mid(0, count));
    return key;
}

PrintInput printInputFor(const PuzzleDocument& doc, const ShownPuzzle& shown, bool answerKey,
                         const PrintStyle& style) {
    return PrintInput{titleFor(doc, answerKey),
                      outputLists(doc, shown),
                      sheetFor(doc, shown, answerKey),
                      kPrinterFontSize,
                      style,
                      answerKey};
}

QByteArray embossedPuzzle(const PuzzleDocument& doc, const ShownPuzzle& shown,
                          BrailleTranslator& translator, const EmbossLayout& layout,
                          bool answerKey) {
    const EmbossInput input{titleFor(doc, answerKey), outputLists(doc, shown),
                            brailleGridRows(sheetFor(doc, shown, answerKey))};
    return embossDocument(input, translator, layout);
}

} // namespace quillory
