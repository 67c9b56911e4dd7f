#include "play/HearEntry.h"

namespace quillory {
namespace {

void tellStudent(PlayContext& ctx, const QString& text) {
    if (ctx.audio.speakAsked(text))
        return;
    ctx.state.hookActive = false;
    ctx.dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
    ctx.state.hookActive = !ctx.state.gridUnfocused;
}

void hear(PlayContext& ctx, bool crossing) {
    if (!ctx.state.crosswordShown || ctx.grid().rows() == 0) {
        tellStudent(ctx, kNoCrosswordShown);
        return;
    }
    const PatternSource source = patternSource(ctx);
    const int row = ctx.grid().row();
    const int col = ctx.grid().col();
    const bool down = ctx.doc.play.directionDown;
    tellStudent(ctx,
                crossing ? crossingAt(source, row, col, down) : patternAt(source, row, col, down));
}

} // namespace

PatternSource patternSource(const PlayContext& ctx) {
    const GridModel& grid = ctx.grid();
    PatternSource source;
    source.firstCol = ctx.state.firstGridCol;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.cols(); ++c)
            row << grid.text(r, c);
        source.cells << row;
    }
    const Puzzle& puzzle = ctx.doc.puzzle;
    source.acrossWords = puzzle.acrossWords;
    source.acrossClues = puzzle.acrossClues;
    source.downWords = puzzle.downWords;
    source.downClues = puzzle.downClues;
    return source;
}

void hearPattern(PlayContext& ctx) {
    hear(ctx, false);
}

void hearCrossing(PlayContext& ctx) {
    hear(ctx, true);
}

} // namespace quillory
