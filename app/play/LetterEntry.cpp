#include "play/LetterEntry.h"

#include "play/CellEcho.h"
#include "play/CellTexts.h"
#include "puzzle/Direction.h"

namespace quillory {
namespace {

Step direction(const PlayContext& ctx) {
    return stepOf(directionOf(ctx.doc.play.directionDown));
}

bool atLastCell(const PlayContext& ctx) {
    const GridModel& grid = ctx.grid();
    return ctx.doc.play.directionDown ? grid.row() >= grid.rows() - 1
                                      : grid.col() >= grid.cols() - 1;
}

bool atFirstCell(const PlayContext& ctx) {
    return ctx.doc.play.directionDown ? ctx.grid().row() <= 0
                                      : ctx.grid().col() <= ctx.shown.firstGridCol;
}

void writeLetterCell(PlayContext& ctx, const QString& text, bool plainLetter) {
    GridModel& grid = ctx.grid();
    GridModel::Cell cell = grid.cell(grid.row(), grid.col());
    cell.text = text;
    if (plainLetter) {
        cell.fontSize = ctx.doc.puzzle.cellFontSize;
        cell.bold = true;
    }
    grid.setCell(grid.row(), grid.col(), cell);
}

// The step after a letter: the next cell's own echo waits behind the letter's. At the
// last cell the cursor stays and letterJustTyped stays set, so that the next move, or the
// edge sound of an arrow pressed against the edge, waits for the letter too.
void stepOnAfterLetter(PlayContext& ctx, bool plainLetter) {
    GridModel& grid = ctx.grid();
    ctx.letterJustTyped = true;
    if (atLastCell(ctx))
        return;
    const Step step = direction(ctx);
    grid.setCursor(grid.row() + step.rows, grid.col() + step.cols);
    ctx.letterJustTyped = false;
    if (ctx.doc.play.directionDown) {
        if (plainLetter && !grid.isRowVisible(grid.row()))
            grid.setTopRow(grid.row());
    } else if (!grid.isColVisible(grid.col())) {
        grid.setLeftCol(grid.col());
    }
}

void eraseCurrent(PlayContext& ctx) {
    GridModel& grid = ctx.grid();
    grid.setText(grid.row(), grid.col(), withoutLetter(ctx.currentText()));
}

} // namespace

void typeLetter(PlayContext& ctx, QChar letter) {
    ctx.audio.announce(Cue::hush());
    ctx.doc.play.lettersEntered = true;
    const QString text = ctx.currentText();
    // A letter cannot go on a blocked square: the square's own sound says why nothing was
    // written, also when a screen reader reads the grid (its echo of the key is all it
    // would say otherwise).
    if (isBlockedCell(text)) {
        ctx.letterJustTyped = true;
        sayCell(ctx, text);
        return;
    }
    const QString typed = withTypedLetter(text, letter.toUpper());
    const bool plainLetter = text.size() < 3 && !isBareNumber(text);
    writeLetterCell(ctx, typed, plainLetter);
    echoCell(ctx, typed);
    stepOnAfterLetter(ctx, plainLetter);
}

void backspaceCell(PlayContext& ctx) {
    GridModel& grid = ctx.grid();
    const Step step = direction(ctx);
    const QString here = ctx.currentText();
    if (isBlockedCell(here)) {
        // Right after a word the cursor sits on the "*" that ends it: the letter to erase
        // is the word's last one, behind the cursor.
        if (atFirstCell(ctx) ||
            !holdsTypedLetter(grid.text(grid.row() - step.rows, grid.col() - step.cols)))
            return;
        grid.setCursor(grid.row() - step.rows, grid.col() - step.cols);
        eraseCurrent(ctx);
        return;
    }
    // At the far edge the cursor stays on the letter just typed: that is the one to erase.
    if (atLastCell(ctx) && holdsTypedLetter(here)) {
        eraseCurrent(ctx);
        return;
    }
    if (atFirstCell(ctx))
        return;
    grid.setCursor(grid.row() - step.rows, grid.col() - step.cols);
    const QString behind = ctx.currentText();
    if (isBlockedCell(behind) || isBareNumber(behind)) {
        grid.setCursor(grid.row() + step.rows, grid.col() + step.cols);
        return;
    }
    eraseCurrent(ctx);
}

void deleteCell(PlayContext& ctx) {
    const QString text = ctx.currentText();
    if (isBlockedCell(text) || isBareNumber(text))
        return;
    eraseCurrent(ctx);
    if (atLastCell(ctx))
        return;
    const Step step = direction(ctx);
    ctx.grid().setCursor(ctx.grid().row() + step.rows, ctx.grid().col() + step.cols);
}

} // namespace quillory
