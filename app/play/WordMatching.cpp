#include "play/WordMatching.h"

#include "play/CellTexts.h"
#include "play/CrosswordOnScreen.h"
#include "play/Progress.h"
#include "puzzle/CrosswordLists.h"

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
        Cue::goodNews(ctx.shown.isCrossword() ? ctx.doc.play.currentWord : QString()));
}

QString textAt(const GridModel& grid, CellPos pos) {
    return grid.text(pos.row, pos.col);
}

// The visible grid starts at row 0 and at column firstGridCol (the columns before it are
// hidden).
bool atVisibleStart(const PlayContext& ctx, CellPos pos, Direction direction) {
    return direction == Direction::Across ? pos.col <= ctx.shown.firstGridCol : pos.row <= 0;
}

bool beforeVisibleStart(const PlayContext& ctx, CellPos pos, Direction direction) {
    return direction == Direction::Across ? pos.col < ctx.shown.firstGridCol : pos.row < 0;
}

void checkEntry(PlayContext& ctx, const Entry& entry) {
    ctx.doc.play.currentWord = entry.answer;
    if (entry.answer.isEmpty())
        return;
    QString typed;
    for (CellPos pos : entry.cells) {
        const QString text = textAt(ctx.grid(), pos);
        const bool empty = text.isEmpty() || text == QLatin1String(" ") || text.back().isDigit();
        typed += empty ? QChar(u' ') : text.back();
    }
    switch (checkTypedLetters(typed, entry.answer)) {
    case EntryCheck::Right:
        recordFoundWord(ctx, entry.answer);
        break;
    case EntryCheck::Wrong:
        ctx.audio.announce(Cue::badNews());
        break;
    case EntryCheck::Incomplete:
        break;
    }
}

// Walks back from the cell against the direction to a numbered cell that starts a line of
// letters (the visible edge or a blocked cell before it) and checks that number's entry.
// With stopAtGap the walk gives up at an empty or blocked neighbour or the edge.
void checkNumberedEntryBack(PlayContext& ctx, CellPos from, Direction direction, bool stopAtGap) {
    const GridModel& grid = ctx.grid();
    for (CellPos pos = from; !beforeVisibleStart(ctx, pos, direction);
         pos = pos.after(direction, -1)) {
        const bool first = atVisibleStart(ctx, pos, direction);
        const QString before = first ? QString() : textAt(grid, pos.after(direction, -1));
        const QString number = cellNumber(textAt(grid, pos));
        if (isBareNumber(number) && (first || isBlockedCell(before))) {
            checkEntry(ctx, entryOnScreen(ctx.doc.puzzle, pos, direction, number.toInt()));
            return;
        }
        if (stopAtGap &&
            (before.isEmpty() || before == QLatin1String(" ") || isBlockedCell(before)))
            return;
    }
}

} // namespace

void checkWordThrough(PlayContext& ctx, int row, int col, Direction direction) {
    checkNumberedEntryBack(ctx, {row, col}, direction, true);
}

void checkEntryAndCrossing(PlayContext& ctx, int row, int col, Direction direction) {
    const GridModel& grid = ctx.grid();
    const Direction other = crossing(direction);
    const QVector<qint16>& numbers = entryNumbers(ctx.doc.puzzle, other);
    const CellPos here{row, col};
    const CellPos before = here.after(other, -1);
    const CellPos after = here.after(other, 1);
    const bool lastInLine =
        other == Direction::Across ? col >= grid.cols() - 1 : row >= grid.rows() - 1;
    const QString beforeText = atVisibleStart(ctx, here, other) ? QString() : textAt(grid, before);
    const QString afterText = lastInLine ? QString() : textAt(grid, after);
    if (crossesAt(beforeText, numbers))
        checkWordThrough(ctx, before.row, before.col, other);
    // In the last cell of a line nothing can continue an entry that starts there.
    else if (!lastInLine && startsHere(textAt(grid, here), afterText, numbers))
        checkWordThrough(ctx, after.row, after.col, other);

    checkNumberedEntryBack(ctx, here, direction, false);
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
        ctx.shown.view == PuzzleView::WordSearchWithClues ? ctx.form.acrossList : ctx.form.downList;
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
