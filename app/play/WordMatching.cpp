#include "play/WordMatching.h"

#include "play/CellTexts.h"
#include "play/Progress.h"

#include <algorithm>

namespace quillory {
namespace {

bool isSingleLetter(const QString& text) {
    return text.size() == 1 && !text[0].isDigit() && text != QLatin1String(" ") &&
           !isBlockedCell(text);
}

bool isFirstCellOf(const QVector<qint16>& numbers, const QString& text) {
    return text.size() >= 3 && isBareNumber(cellNumber(text)) &&
           numbers.contains(static_cast<qint16>(cellNumber(text).toInt()));
}

// The beside cell is a letter of the crossing entry: a letter, or a numbered cell whose
// number has an entry in the crossing direction.
bool crossesAt(const QString& beside, const QVector<qint16>& numbers) {
    return isSingleLetter(beside) || isFirstCellOf(numbers, beside);
}

// The cell after the cursor's continues an entry that starts at the cursor's cell.
bool startsHere(const QString& here, const QString& after, const QVector<qint16>& numbers) {
    return !isBlockedCell(after) && after != QLatin1String(" ") && !isBareNumber(after) &&
           isFirstCellOf(numbers, here);
}

bool foundBefore(const PlayContext& ctx, const QString& word) {
    const PlayProgress& play = ctx.doc.play;
    return std::find(play.foundWords.begin(), play.foundWords.begin() + play.foundCount, word) !=
           play.foundWords.begin() + play.foundCount;
}

// In the crossword the word found is spelled between the sound and the praise.
void goodNews(PlayContext& ctx) {
    ctx.audio.announce(
        Cue::goodNews(ctx.state.crosswordShown ? ctx.doc.play.currentWord : QString()));
}

} // namespace

void checkEntry(PlayContext& ctx, int row, int col, bool down, const QString& answer) {
    ctx.doc.play.currentWord = answer;
    if (answer.isEmpty())
        return;
    QString letters;
    for (int k = 0; k < answer.size(); ++k) {
        const QString text = ctx.grid().text(row + (down ? k : 0), col + (down ? 0 : k));
        if (text.isEmpty() || text == QLatin1String(" ") || text.back().isDigit())
            continue;
        letters += text.back();
    }
    if (letters.isEmpty())
        return;
    if (letters == answer)
        recordFoundWord(ctx, answer);
    else if (letters.size() == answer.size())
        ctx.audio.announce(Cue::badNews());
}

// Walks stop at the grid's visible edges: column firstGridCol on the left, row 0 at the top.
void checkAcrossWord(PlayContext& ctx, int row, int col) {
    const GridModel& grid = ctx.grid();
    const int edge = ctx.state.firstGridCol;
    for (int j = col; j >= edge; --j) {
        const QString number = cellNumber(grid.text(row, j));
        if (isBareNumber(number) && (j == edge || isBlockedCell(grid.text(row, j - 1)))) {
            checkEntry(ctx, row, j, false, ctx.doc.puzzle.acrossWords.value(number.toInt()));
            return;
        }
        const QString left = j > edge ? grid.text(row, j - 1) : QString();
        if (left.isEmpty() || left == QLatin1String(" ") || isBlockedCell(left))
            return;
    }
}

void checkDownWord(PlayContext& ctx, int row, int col) {
    const GridModel& grid = ctx.grid();
    for (int i = row; i >= 0; --i) {
        const QString number = cellNumber(grid.text(i, col));
        if (isBareNumber(number) && (i == 0 || isBlockedCell(grid.text(i - 1, col)))) {
            checkEntry(ctx, i, col, true, ctx.doc.puzzle.downWords.value(number.toInt()));
            return;
        }
        const QString above = i > 0 ? grid.text(i - 1, col) : QString();
        if (above.isEmpty() || above == QLatin1String(" ") || isBlockedCell(above))
            return;
    }
}

void checkDownEntryAndCrossing(PlayContext& ctx, int row, int col) {
    const GridModel& grid = ctx.grid();
    const QVector<qint16>& across = ctx.doc.puzzle.acrossNumbers;
    const bool lastCol = col >= grid.cols() - 1;
    const QString left = col > ctx.state.firstGridCol ? grid.text(row, col - 1) : QString();
    const QString here = lastCol ? QString() : grid.text(row, col);
    const QString right = lastCol ? QString() : grid.text(row, col + 1);
    if (crossesAt(left, across))
        checkAcrossWord(ctx, row, col - 1);
    else if (startsHere(here, right, across))
        checkAcrossWord(ctx, row, col + 1);

    for (int i = row; i >= 0; --i) {
        const QString number = cellNumber(grid.text(i, col));
        if (isBareNumber(number) && (i == 0 || isBlockedCell(grid.text(i - 1, col)))) {
            checkEntry(ctx, i, col, true, ctx.doc.puzzle.downWords.value(number.toInt()));
            return;
        }
    }
}

void checkAcrossEntryAndCrossing(PlayContext& ctx, int row, int col) {
    const GridModel& grid = ctx.grid();
    const QVector<qint16>& down = ctx.doc.puzzle.downNumbers;
    const bool lastRow = row >= grid.rows() - 1;
    const QString here = grid.text(row, col);
    const QString above = row > 0 ? grid.text(row - 1, col) : QString();
    const QString below = lastRow ? QString() : grid.text(row + 1, col);
    if (crossesAt(above, down))
        checkDownWord(ctx, row - 1, col);
    else if (startsHere(here, below, down))
        checkDownWord(ctx, row + 1, col);

    const int edge = ctx.state.firstGridCol;
    for (int j = col; j >= edge; --j) {
        const QString number = cellNumber(grid.text(row, j));
        if (isBareNumber(number) && (j == edge || isBlockedCell(grid.text(row, j - 1)))) {
            checkEntry(ctx, row, j, false, ctx.doc.puzzle.acrossWords.value(number.toInt()));
            return;
        }
    }
}

void recordFoundWord(PlayContext& ctx, const QString& word) {
    PlayProgress& play = ctx.doc.play;
    play.letterTyped = false;
    const bool feedback = ctx.feedbackOn();
    if (foundBefore(ctx, word)) {
        if (feedback)
            goodNews(ctx);
        return;
    }
    if (feedback)
        goodNews(ctx);
    if (play.foundCount < kListCapacity)
        play.foundWords[play.foundCount++] = word;
    ctx.form.sbStatusBar.setPanelText(0, progressText(play.foundCount, ctx.doc.puzzle.placedCount));
    if (feedback)
        readStatusLine(ctx);
    if (play.foundCount == ctx.doc.puzzle.placedCount) {
        announceCompletion(ctx);
        play.puzzleComplete = true;
    }
}

SelectionCheck checkSelectedWord(PlayContext& ctx, const QString& selectionText) {
    QString word = selectionText;
    word.remove(u'\t').remove(u'\r');
    const Puzzle& puzzle = ctx.doc.puzzle;
    const qsizetype placedCount =
        std::min<qsizetype>(puzzle.placedCount, puzzle.placedWords.size());
    const bool placed = puzzle.placedWords.mid(0, placedCount).contains(word);
    const bool feedback = ctx.feedbackOn();
    if (!placed) {
        if (feedback)
            ctx.audio.announce(Cue::badNews());
        return SelectionCheck::NotFound;
    }
    // A word found again is met as in the crossword: the good news again, nothing counted.
    if (foundBefore(ctx, word)) {
        if (feedback)
            goodNews(ctx);
        return SelectionCheck::AlreadyFound;
    }
    GridModel& grid = ctx.grid();
    grid.setSelectedForeColor(kFoundGreen);
    for (int r = std::min(grid.row(), grid.selectionRow());
         r <= std::max(grid.row(), grid.selectionRow()); ++r) {
        for (int c = std::min(grid.col(), grid.selectionCol());
             c <= std::max(grid.col(), grid.selectionCol()); ++c) {
            GridModel::Cell cell = grid.cell(r, c);
            cell.backColor = kFoundGreen;
            grid.setCell(r, c, cell);
        }
    }
    PlayProgress& play = ctx.doc.play;
    ListControl& foundList =
        ctx.state.wordSearchCluesShown ? ctx.form.acrossList : ctx.form.downList;
    play.foundWords[play.foundCount] = word;
    foundList.insertItem(play.foundCount + 1, word);
    ++play.foundCount;
    // The text always follows the count; only the sounds depend on Feedback.
    ctx.form.sbStatusBar.setSimpleText(progressText(play.foundCount, puzzle.placedCount));
    if (feedback) {
        goodNews(ctx);
        readStatusLine(ctx);
    }
    if (play.foundCount == puzzle.placedCount) {
        play.puzzleComplete = true;
        announceCompletion(ctx);
    }
    return SelectionCheck::Found;
}

} // namespace quillory
