#include "play/WordMatching.h"

#include "play/Progress.h"
#include "play/SayOrShow.h"

#include <algorithm>

namespace quillory {
namespace {

// Only the first foundCount slots hold finds: with a count of 2, slots 0 and 1 are searched and
// the rest ignored.
bool foundBefore(const PlayContext& ctx, const QString& word) {
    const PlayProgress& play = ctx.doc.play;
    return std::find(play.foundWords.begin(), play.foundWords.begin() + play.foundCount, word) !=
           play.foundWords.begin() + play.foundCount;
}

// In the crossword the word found is spelled between the sound and the praise.
void goodNews(PlayContext& ctx, const QString& word) {
    ctx.audio.announce(Cue::goodNews(ctx.shown.isCrossword() ? word : QString()));
}

// What a check says in words, for a screen reader; the recorded sounds say it to everyone
// else. The count joins the words unless the status line is read after them. Feedback off
// keeps the sounds quiet, but a screen reader user would otherwise not know what Space did.
void tellChecked(PlayContext& ctx, const QString& what, bool countFollows) {
    QString words = what;
    if (!countFollows)
        words += QStringLiteral(", ") + progressText(foundSoFar(ctx), ctx.doc.puzzle.placedCount);
    ctx.audio.announce(Cue::told(words));
}

// A word found (firstTime) or found again in the crossword.
void tellFound(PlayContext& ctx, const QString& word, bool firstTime) {
    ctx.doc.play.letterTyped = false;
    const bool feedback = ctx.feedbackOn();
    if (feedback)
        goodNews(ctx, word);
    if (firstTime)
        tellChecked(ctx, word + kFound, feedback);
    else
        tellChecked(ctx, word + kFoundBefore, false);
}

void showProgress(PlayContext& ctx) {
    ctx.form.sbStatusBar.setPanelText(0, progressText(foundSoFar(ctx), ctx.doc.puzzle.placedCount));
    if (ctx.feedbackOn())
        readStatusLine(ctx);
}

} // namespace

void hearCrosswordChecks(PlayContext& ctx, PlaySession& session, QObject* context) {
    QObject::connect(
        &session, &PlaySession::wordFound, context,
        [&ctx](const Entry& entry, bool firstTime) { tellFound(ctx, entry.answer, firstTime); });
    QObject::connect(&session, &PlaySession::wrongEntry, context, [&ctx] {
        ctx.audio.announce(Cue::badNews());
        tellChecked(ctx, kNotRight, true);
    });
    QObject::connect(&session, &PlaySession::checkingUnavailable, context,
                     [&ctx] { sayOrShow(ctx.audio, ctx.dialogs, kCheckingNotAvailable); });
    QObject::connect(&session, &PlaySession::progressChanged, context,
                     [&ctx] { showProgress(ctx); });
    QObject::connect(&session, &PlaySession::restored, context, [&ctx] { showProgress(ctx); });
    QObject::connect(&session, &PlaySession::completed, context,
                     [&ctx] { announceCompletion(ctx); });
}

void checkWordThrough(PlayContext& ctx, CellPos pos, Direction direction) {
    if (PlaySession* session = ctx.session())
        session->checkThrough(pos, direction);
}

void checkEntryAndCrossing(PlayContext& ctx) {
    if (PlaySession* session = ctx.session())
        session->check();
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
        tellChecked(ctx, word + kNotInTheList, false);
        return SelectionCheck::NotFound;
    }
    // A word found again is met as in the crossword: the good news again, nothing counted.
    if (foundBefore(ctx, word)) {
        if (feedback)
            goodNews(ctx, word);
        tellChecked(ctx, word + kFoundBefore, false);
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
            cell.found = true;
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
    tellChecked(ctx, word + kFound, feedback);
    if (feedback) {
        goodNews(ctx, word);
        readStatusLine(ctx);
    }
    if (play.foundCount == puzzle.placedCount) {
        play.puzzleComplete = true;
        announceCompletion(ctx);
    }
    return SelectionCheck::Found;
}

} // namespace quillory
