#include "play/Progress.h"

namespace quillory {
namespace {

// "<found> out of <placed> words", as the status line and the completion say it.
Cue foundCount(const PlayContext& ctx, CueTiming timing) {
    return Cue::countCue(foundSoFar(ctx), ctx.doc.puzzle.placedCount, NumberForm::Continued,
                         timing);
}

} // namespace

QString progressText(int found, int total) {
    return countText(found, total);
}

int foundSoFar(const PlayContext& ctx) {
    if (const PlaySession* session = ctx.session())
        return session->foundCount();
    return ctx.doc.play.foundCount;
}

bool puzzleSolved(const PlayContext& ctx) {
    if (const PlaySession* session = ctx.session())
        return session->wordCount() > 0 && session->isComplete();
    return ctx.doc.play.puzzleComplete;
}

void readStatusLine(PlayContext& ctx) {
    ctx.audio.announce(foundCount(ctx, CueTiming::InTurn));
}

// The total is the placed count, as everywhere else: a finished puzzle says "5 out of 5",
// never the count the layout reported.
void announceCompletion(PlayContext& ctx) {
    ctx.audio.announce({Cue::ending(), Cue::promptCue(Prompt::Congrats, CueTiming::Held),
                        Cue::promptCue(Prompt::YouGot, CueTiming::Held),
                        foundCount(ctx, CueTiming::InTurn)});
}

void announceProgress(PlayContext& ctx) {
    const QString progress = progressText(foundSoFar(ctx), ctx.doc.puzzle.placedCount);
    if (ctx.shown.isCrossword()) {
        // Panels afresh on every build: the progress; the letter count of a list row joins
        // it as the second panel once a row is chosen.
        ctx.doc.regenerated = false;
        ctx.form.sbStatusBar.setPanels({progress});
    } else {
        ctx.form.sbStatusBar.setSimpleText(progress);
    }
    // The words placed out of the words of the list.
    ctx.audio.announce(Cue::countCue(ctx.doc.puzzle.placedCount, ctx.doc.list.wordCount,
                                     NumberForm::PhraseEnd, CueTiming::InTurn));
}

// With Feedback off no recorded sound plays, but the command still answers: the status
// text is spoken when self-voicing is on.
void speakStatusLine(PlayContext& ctx) {
    if (!ctx.feedbackOn()) {
        ctx.audio.announce(Cue::spoken(ctx.form.sbStatusBar.text()));
        return;
    }
    ctx.audio.announce({Cue::hush(), foundCount(ctx, CueTiming::InTurn)});
}

bool studentWorkShown(const PlayContext& ctx) {
    if (!ctx.shown.anyShown())
        return false;
    if (foundSoFar(ctx) > 0)
        return true;
    const PlaySession* session = ctx.session();
    if (!session)
        return false;
    const Crossword& crossword = session->crossword();
    for (int r = 0; r < crossword.rows(); ++r) {
        for (int c = 0; c < crossword.cols(); ++c) {
            if (crossword.cell({r, c}).hasTypedLetter())
                return true;
        }
    }
    return false;
}

bool confirmRegenerate(PlayContext& ctx) {
    if (!studentWorkShown(ctx))
        return true;
    ctx.audio.announce(Cue::spoken(kRegenerateQuestion));
    const MessageAnswer answer =
        ctx.dialogs.messageBox(kRegenerateQuestion, MessageButtons::YesNo, MessageIcon::Question);
    return answer == MessageAnswer::Yes;
}

} // namespace quillory
