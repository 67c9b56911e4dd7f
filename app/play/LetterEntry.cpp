#include "play/LetterEntry.h"

#include "play/CellEcho.h"

namespace quillory {
namespace {

// Keeps the square the letter moved the cursor to in sight. Going down, a numbered square
// leaves the rows as they are, as it always has.
void keepCursorInSight(PlayContext& ctx, Direction direction, bool plainLetter) {
    GridModel& grid = ctx.grid();
    if (direction == Direction::Down) {
        if (plainLetter && !grid.isRowVisible(grid.row()))
            grid.setTopRow(grid.row());
    } else if (!grid.isColVisible(grid.col())) {
        grid.setLeftCol(grid.col());
    }
}

} // namespace

void typeLetter(PlayContext& ctx, QChar letter) {
    ctx.audio.announce(Cue::hush());
    ctx.doc.play.lettersEntered = true;
    PlaySession* session = ctx.session();
    if (!session)
        return;
    const CellPos here = session->cursor();
    const bool plainLetter = session->crossword().contains(here) &&
                             session->crossword().cell(here).kind == CellKind::Letter;
    // A letter cannot go on a blocked square: the square's own sound says why nothing was
    // written, also when a screen reader reads the grid (its echo of the key is all it
    // would say otherwise).
    if (!session->type(letter)) {
        ctx.letterJustTyped = true;
        sayCell(ctx, ctx.cursorCell());
        return;
    }
    if (session->cursor() != here)
        keepCursorInSight(ctx, session->direction(), plainLetter);
}

void eraseBehind(PlayContext& ctx) {
    PlaySession* session = ctx.session();
    if (!session)
        return;
    // The cursor steps back first, so the letter being erased is heard as it goes.
    const CellPos here = session->cursor();
    if (session->erase())
        return;
    // Refused before a blocked square or an empty numbered one: the student hears that
    // square, then the one they stay on, as the cursor looks behind and comes back.
    const CellPos behind = here.after(session->direction(), -1);
    const bool atVisibleStart =
        !session->crossword().contains(behind) || (behind.col < ctx.shown.firstGridCol);
    if (atVisibleStart || !session->crossword().contains(here) ||
        session->crossword().cell(here).isBlocked())
        return;
    GridModel& grid = ctx.grid();
    grid.setCursor(behind.row, behind.col);
    grid.setCursor(here.row, here.col);
}

void eraseHere(PlayContext& ctx) {
    if (PlaySession* session = ctx.session())
        session->clear();
}

} // namespace quillory
