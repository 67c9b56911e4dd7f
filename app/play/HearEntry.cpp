#include "play/HearEntry.h"

#include "play/CrosswordOnScreen.h"

namespace quillory {
namespace {

void tellStudent(PlayContext& ctx, const QString& text) {
    if (ctx.audio.speakAsked(text))
        return;
    ctx.dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

void hear(PlayContext& ctx, bool crossing) {
    if (!ctx.shown.isCrossword() || ctx.grid().rows() == 0) {
        tellStudent(ctx, kNoCrosswordShown);
        return;
    }
    const Crossword crossword = crosswordOnScreen(ctx);
    const CellPos cursor{ctx.grid().row(), ctx.grid().col()};
    const Direction direction = directionOf(ctx.doc.play.directionDown);
    tellStudent(ctx, crossing ? crossingAt(crossword, cursor, direction)
                              : patternAt(crossword, cursor, direction));
}

} // namespace

void hearPattern(PlayContext& ctx) {
    hear(ctx, false);
}

void hearCrossing(PlayContext& ctx) {
    hear(ctx, true);
}

} // namespace quillory
