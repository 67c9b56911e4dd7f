#include "puzzle/PuzzleBuild.h"

#include "puzzle/CellSize.h"
#include "puzzle/CrosswordLists.h"
#include "puzzle/FillerLetters.h"

#include <tessary/gridgen.h>

#include <algorithm>

namespace quillory {
namespace {

tessary::GridGen& generator(Puzzle& puzzle) {
    if (!puzzle.gridGenerator)
        puzzle.gridGenerator = std::make_shared<tessary::GridGen>();
    return *puzzle.gridGenerator;
}

void keepLayout(Puzzle& puzzle, const GridLayout& layout) {
    puzzle.gridText = layout.text;
    puzzle.gridRows = static_cast<qint16>(layout.rows);
    puzzle.gridCols = static_cast<qint16>(layout.cols);
    puzzle.generatedWordCount = layout.placedCount;
}

// One letter a cell, as the grid text has it ("*" a blocked cell).
QVector<QVector<QString>> cellsOf(const Puzzle& puzzle) {
    QVector<QVector<QString>> cells(puzzle.gridRows, QVector<QString>(puzzle.gridCols));
    for (int r = 0; r < puzzle.gridRows; ++r) {
        for (int c = 0; c < puzzle.gridCols; ++c)
            cells[r][c] = puzzle.gridText.mid(r * puzzle.gridCols + c, 1);
    }
    return cells;
}

void keepWidth(PuzzleDocument& doc, ShownPuzzle& shown, int left, int right) {
    shown.firstGridCol = static_cast<qint16>(left);
    doc.puzzle.gridWidth = static_cast<qint16>((right + 1 - left) * kCrosswordCellTwips);
    doc.puzzle.gridSized = true;
}

} // namespace

int layOutList(PuzzleDocument& doc, const ShownPuzzle& shown, std::mt19937& random, bool& reshuffle,
               const LayoutAsk& ask) {
    Puzzle& puzzle = doc.puzzle;
    doc.play.jumps = {};
    puzzle.shuffledWords.clear();
    for (int i = 0; i <= doc.list.wordCount; ++i)
        puzzle.shuffledWords.append(i < doc.list.wordCount ? doc.list.words[i] : QString());
    if (doc.list.wordCount == 0) {
        keepLayout(puzzle, {});
        puzzle.gridCells.clear();
        return 0;
    }
    try {
        const GridLayout layout =
            layOutWords(puzzle.shuffledWords, doc.list.wordCount, random, generator(puzzle),
                        reshuffle, ask.gridArea, ask.avoid);
        keepLayout(puzzle, layout);
        puzzle.gridCells = cellsOf(puzzle);
        puzzle.cellFontSize =
            static_cast<qint16>(cellSizeForScreenWidth(shown.screenWidthPx).fontSize);
        return layout.tries;
    } catch (...) {
        // The matrix keeps the size of the grid it holds, so nothing reads past it.
        puzzle.gridRows = static_cast<qint16>(puzzle.gridCells.size());
        puzzle.gridCols =
            static_cast<qint16>(puzzle.gridCells.isEmpty() ? 0 : puzzle.gridCells[0].size());
        throw;
    }
}

void layOutAgain(Puzzle& puzzle, int listWordCount) {
    const QSize request = layoutRequest(puzzle.gridRows);
    const GridLayout layout = layOutOnce(generator(puzzle), puzzle.shuffledWords, listWordCount,
                                         request.height(), request.width());
    keepLayout(puzzle, layout);
    puzzle.gridCells = layout.cells();
}

CrosswordNumbering layOutCrosswordAgain(PuzzleDocument& doc) {
    storeCrosswordLists(doc.puzzle, {});
    doc.crosswordPlay.stop();
    doc.puzzle.crossword = {};
    layOutAgain(doc.puzzle, doc.list.wordCount);
    findPlacedWords(doc);
    const CrosswordNumbering numbering =
        numberCrossword(doc.puzzle.gridCells, doc.puzzle.placedWords, doc.puzzle.placedClues);
    doc.puzzle.crossword = Crossword::fromLayout(doc.puzzle.gridCells, numbering);
    return numbering;
}

void keepCrosswordLists(Puzzle& puzzle, const CrosswordNumbering& numbering) {
    storeCrosswordLists(puzzle, numbering);
    keepNumberedWords(puzzle, numbering);
}

void keepCrosswordExtent(PuzzleDocument& doc, ShownPuzzle& shown) {
    const Crossword& crossword = doc.puzzle.crossword;
    int left = crossword.cols(), right = -1;
    for (int r = 0; r < crossword.rows(); ++r) {
        for (int c = 0; c < crossword.cols(); ++c) {
            if (crossword.cell({r, c}).isBlocked())
                continue;
            left = std::min(left, c);
            right = std::max(right, c);
        }
    }
    if (right >= 0)
        keepWidth(doc, shown, left, right);
}

void keepWordSearchExtent(PuzzleDocument& doc, ShownPuzzle& shown) {
    if (const std::optional<LetterExtent> extent = letterExtent(doc.puzzle))
        keepWidth(doc, shown, extent->left, extent->right);
}

void buildCrossword(PuzzleDocument& doc, ShownPuzzle& shown) {
    shown.view = PuzzleView::Crossword;
    doc.puzzleKind = kCrosswordKind;
    const CrosswordNumbering numbering = layOutCrosswordAgain(doc);
    keepCrosswordExtent(doc, shown);
    keepCrosswordLists(doc.puzzle, numbering);
}

void buildWordSearch(PuzzleDocument& doc, ShownPuzzle& shown, qint16 kind, std::mt19937& filler) {
    shown.view = kind == kWordSearchKind ? PuzzleView::WordSearch : PuzzleView::WordSearchWithClues;
    doc.puzzleKind = kind;
    keepWordSearchExtent(doc, shown);
    doc.puzzle.wordSearch = wordSearchLetters(doc.puzzle, shown.screenWidthPx, filler);
}

} // namespace quillory
