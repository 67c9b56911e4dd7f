#include "play/HearEntry.h"

#include "audio/AudioStartup.h"
#include "audio/Speech.h"
#include "play/CrosswordOnScreen.h"

namespace quillory {
namespace {

// A screen reader user usually has self-voicing off, to hear nothing twice; the speech
// component still speaks a text the student asked for.
bool sayAloud(ProgramState& state, const QString& text) {
    if (!state.speech || (!state.selfVoicing && !state.screenReaderReadsGrid))
        return false;
    try {
        state.speech->speakAsked(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void tellStudent(PlayContext& ctx, const QString& text) {
    if (sayAloud(ctx.state, text))
        return;
    ctx.dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

void hear(PlayContext& ctx, bool crossing) {
    if (!ctx.state.crosswordShown || ctx.grid().rows() == 0) {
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
