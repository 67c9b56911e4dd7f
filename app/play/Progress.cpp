#include "play/Progress.h"

#include "audio/AudioStartup.h"
#include "audio/FeedbackCatalogue.h"
#include "audio/SoundErrorReport.h"
#include "audio/SoundPaths.h"
#include "audio/SoundPlayer.h"
#include "play/CellTexts.h"

namespace quillory {
namespace {

QString prompt(const char* name) {
    return promptFile(QString::fromLatin1(name));
}

QString numberBeforeMore(int number) {
    return numberFile(QString::number(number), NumberForm::Continued);
}

// "<found> out of <placed> words", as the status line and the completion say it.
void queueCount(SoundPlayer& player, const PlayContext& ctx) {
    player.QueueFile(numberBeforeMore(ctx.doc.play.foundCount));
    player.QueueFile(prompt("OutOf"));
    player.QueueFile(numberBeforeMore(ctx.doc.puzzle.placedCount));
    player.QueueFile(prompt("words"));
}

} // namespace

bool PlayContext::feedbackOn() const {
    return form.menu.mnuViewFeedBack && form.menu.mnuViewFeedBack->isChecked();
}

QString progressText(int found, int total) {
    return QString::number(found) + QStringLiteral(" out of ") + QString::number(total) +
           QStringLiteral(" words");
}

void readStatusLine(PlayContext& ctx) {
    withSoundPlayer(ctx.state, ctx.dialogs, [&](SoundPlayer& player) {
        queueCount(player, ctx);
        player.PlayFileQueue();
    });
}

// The total is the placed count, as everywhere else: a finished puzzle says "5 out of 5",
// never the count the layout reported.
void announceCompletion(PlayContext& ctx) {
    withSoundPlayer(ctx.state, ctx.dialogs, [&](SoundPlayer& player) {
        playEnding(ctx.doc, ctx.state);
        player.QueueFile(prompt("congrats"));
        player.QueueFile(prompt("YouGot"));
        queueCount(player, ctx);
        player.PlayFileQueue();
    });
}

void announceProgress(PlayContext& ctx) {
    withSoundPlayer(ctx.state, ctx.dialogs, [&](SoundPlayer& player) {
        player.QueueFile(
            numberFile(QString::number(ctx.doc.puzzle.placedCount), NumberForm::PhraseEnd));
        player.QueueFile(prompt("OutOf"));
        player.QueueFile(
            numberFile(QString::number(ctx.doc.list.wordCount), NumberForm::PhraseEnd));
        player.QueueFile(prompt("words"));
    });
    const QString progress = progressText(ctx.doc.play.foundCount, ctx.doc.puzzle.placedCount);
    if (ctx.state.crosswordShown) {
        // Panels afresh on every build: the progress; the letter count of a list row joins
        // it as the second panel once a row is chosen.
        ctx.doc.regenerated = false;
        ctx.form.sbStatusBar.setPanels({progress});
    } else {
        ctx.form.sbStatusBar.setSimpleText(progress);
    }
    withSoundPlayer(ctx.state, ctx.dialogs, [](SoundPlayer& player) { player.PlayFileQueue(); });
}

// With Feedback off no recorded sound plays, but the command still answers: the status
// text is spoken when self-voicing is on.
void speakStatusLine(PlayContext& ctx) {
    if (!ctx.feedbackOn()) {
        speakText(ctx.state, ctx.form.sbStatusBar.text());
        return;
    }
    withSoundPlayer(ctx.state, ctx.dialogs, [](SoundPlayer& player) { player.EmptyFileQueue(); });
    readStatusLine(ctx);
}

bool studentWorkShown(const PlayContext& ctx) {
    if (!ctx.state.anyViewShown())
        return false;
    if (ctx.doc.play.foundCount > 0)
        return true;
    if (!ctx.state.crosswordShown)
        return false;
    const GridModel& grid = ctx.form.grid;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = ctx.state.firstGridCol; c < grid.cols(); ++c) {
            if (holdsTypedLetter(grid.text(r, c)))
                return true;
        }
    }
    return false;
}

bool confirmRegenerate(PlayContext& ctx) {
    if (!studentWorkShown(ctx))
        return true;
    speakText(ctx.state, kRegenerateQuestion);
    const MessageAnswer answer =
        ctx.dialogs.messageBox(kRegenerateQuestion, MessageButtons::YesNo, MessageIcon::Question);
    return answer == MessageAnswer::Yes;
}

} // namespace quillory
