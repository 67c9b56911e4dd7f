/*
 * Builds one sentence from the play session's cursor and direction and gives it to the student by
 * voice, or in a message box when the announcer does not take it.
 */
#include "play/HearEntry.h"

#include "puzzle/PlaySession.h"

namespace quillory {
namespace {

void tellStudent(PlayContext& ctx, const QString& text) {
    if (ctx.audio.speakAsked(text))
        return;
    ctx.dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

void hear(PlayContext& ctx, bool crossing) {
    // A crossword view whose grid has no rows gets the same answer as no crossword.
    if (!ctx.shown.isCrossword() || ctx.grid().rows() == 0) {
        tellStudent(ctx, kNoCrosswordShown);
        return;
    }
    const PlaySession& session = ctx.session();
    tellStudent(ctx, crossing
                         ? crossingAt(session.crossword(), session.cursor(), session.direction())
                         : patternAt(session.crossword(), session.cursor(), session.direction()));
}

} // namespace

void hearPattern(PlayContext& ctx) {
    hear(ctx, false);
}

void hearCrossing(PlayContext& ctx) {
    hear(ctx, true);
}

} // namespace quillory
