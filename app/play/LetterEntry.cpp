#include "play/LetterEntry.h"

#include "play/CellEcho.h"
#include "play/CellTexts.h"

namespace quillory {
namespace {

CellPos cursorOf(const GridModel& grid) {
    return {grid.row(), grid.col()};
}

void writeCell(PlayContext& ctx, CellPos pos, const QString& text, bool plainLetter) {
    GridModel& grid = ctx.grid();
    GridModel::Cell cell = grid.cell(pos.row, pos.col);
    cell.text = text;
    if (plainLetter) {
        cell.fontSize = ctx.doc.puzzle.cellFontSize;
        cell.bold = true;
    }
    grid.setCell(pos.row, pos.col, cell);
}

void eraseCell(PlayContext& ctx, CellPos pos) {
    ctx.grid().setText(pos.row, pos.col, withoutLetter(ctx.grid().text(pos.row, pos.col)));
}

// The step after a letter: the next cell's own echo waits behind the letter's. At the
// last cell the session leaves the cursor where it is, and letterJustTyped stays set, so
// that the next move, or the edge sound of an arrow pressed against the edge, waits for
// the letter too.
void stepOnAfterLetter(PlayContext& ctx, CellPos next, bool plainLetter) {
    GridModel& grid = ctx.grid();
    ctx.letterJustTyped = true;
    if (next == cursorOf(grid))
        return;
    grid.setCursor(next.row, next.col);
    ctx.letterJustTyped = false;
    if (ctx.doc.play.directionDown) {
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
    const QString text = ctx.currentText();
    const CellPos here = cursorOf(ctx.grid());
    PlaySession& session = ctx.session();
    // A letter cannot go on a blocked square: the square's own sound says why nothing was
    // written, also when a screen reader reads the grid (its echo of the key is all it
    // would say otherwise).
    if (!session.type(letter)) {
        ctx.letterJustTyped = true;
        sayCell(ctx, text);
        return;
    }
    const QString typed = withTypedLetter(text, letter.toUpper());
    const bool plainLetter = text.size() < 3 && !isBareNumber(text);
    writeCell(ctx, here, typed, plainLetter);
    echoCell(ctx, typed);
    stepOnAfterLetter(ctx, session.cursor(), plainLetter);
}

void backspaceCell(PlayContext& ctx) {
    GridModel& grid = ctx.grid();
    const CellPos here = cursorOf(grid);
    PlaySession& session = ctx.session();
    if (session.erase()) {
        // The cursor steps back first, so the letter being erased is heard as it goes.
        const CellPos erased = session.cursor();
        if (erased != here)
            grid.setCursor(erased.row, erased.col);
        eraseCell(ctx, erased);
        return;
    }
    // Refused before a blocked square or an empty numbered one: the student hears that
    // square, then the one they stay on, as the cursor looks behind and comes back.
    const CellPos behind = here.after(session.direction(), -1);
    const bool atVisibleStart =
        !session.crossword().contains(behind) || (behind.col < ctx.shown.firstGridCol);
    if (isBlockedCell(ctx.currentText()) || atVisibleStart)
        return;
    grid.setCursor(behind.row, behind.col);
    grid.setCursor(here.row, here.col);
}

void deleteCell(PlayContext& ctx) {
    GridModel& grid = ctx.grid();
    const CellPos here = cursorOf(grid);
    PlaySession& session = ctx.session();
    if (!session.clear())
        return;
    eraseCell(ctx, here);
    const CellPos next = session.cursor();
    if (next != here)
        grid.setCursor(next.row, next.col);
}

} // namespace quillory
