#include "play/HearEntry.h"

#include "core/PlaySession.h"

#include <QRegularExpression>

namespace quillory {
namespace {

void tellStudent(PlayContext& ctx, const QString& text) {
    if (ctx.audio.speakAsked(text))
        return;
    ctx.dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

// In a word search the keys say the letters selected so far, which a student who cannot
// see the red letters has no other way to check.
QString selectionSoFar(PlayContext& ctx) {
    const GridModel& grid = ctx.grid();
    if (grid.row() == grid.selectionRow() && grid.col() == grid.selectionCol())
        return kNothingSelected;
    QStringList letters = grid.clipboardText().split(
        QRegularExpression(QStringLiteral("[\t\r\n]+")), Qt::SkipEmptyParts);
    return kSelectedSoFar + letters.join(QStringLiteral(", "));
}

void hear(PlayContext& ctx, bool crossing) {
    if (ctx.shown.isWordSearch() && ctx.grid().rows() > 0) {
        tellStudent(ctx, selectionSoFar(ctx));
        return;
    }
    const PlaySession* session = ctx.session();
    if (!session || ctx.grid().rows() == 0) {
        tellStudent(ctx, kNoCrosswordShown);
        return;
    }
    tellStudent(
        ctx, crossing ? crossingAt(session->crossword(), session->cursor(), session->direction())
                      : patternAt(session->crossword(), session->cursor(), session->direction()));
}

} // namespace

void hearPattern(PlayContext& ctx) {
    hear(ctx, false);
}

void hearCrossing(PlayContext& ctx) {
    hear(ctx, true);
}

} // namespace quillory
