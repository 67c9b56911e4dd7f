#include "play/GridPlay.h"

#include "platform/RuntimeError.h"
#include "play/CellEcho.h"
#include "play/EntryStarts.h"
#include "play/LetterEntry.h"
#include "play/Progress.h"
#include "play/SquaresOnGrid.h"
#include "play/WordMatching.h"

namespace quillory {

bool isArrowKey(Qt::Key key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

GridPlay::GridPlay(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                   ModalDialogs& dialogs, Announcer& audio, QObject* parent)
    : QObject(parent), ctx_{doc, shown, form, dialogs, audio} {
    connect(&form.grid, &GridModel::cellEntered, this, &GridPlay::enterCell);
    connect(&form.grid, &GridModel::selectionChanged, this, &GridPlay::selectionChanged);
    connect(&doc.crosswordPlay, &CrosswordPlay::started, this, &GridPlay::followSession);
    if (PlaySession* session = doc.crosswordPlay.session())
        followSession(*session);
}

// The grid shows what the session changed first, then the change is heard.
void GridPlay::followSession(PlaySession& session) {
    quillory::followSession(ctx_.grid(), session, this);
    connect(&session, &PlaySession::letterTyped, this, [this](CellPos pos) {
        echoCell(ctx_, ctx_.grid().cell(pos.row, pos.col));
        ctx_.letterJustTyped = true;
    });
    hearCrosswordChecks(ctx_, session, this);
}

void GridPlay::reportFailure(const std::exception& error, const char* procedure) {
    reportError(ctx_.dialogs, error, QString::fromLatin1(procedure), ErrorOwner::MainForm);
}

// Arrows are heard from the first time the grid has the focus, also right after start-up.
void GridPlay::gotFocus() {
    ctx_.dialogs.keyHook().setGridFocused(true);
    ctx_.doc.play.echoOnEnterCell = true;
    echoCell(ctx_, ctx_.cursorCell());
}

void GridPlay::lostFocus() {
    ctx_.dialogs.keyHook().setGridFocused(false);
    ctx_.audio.announce(Cue::hush());
}

void GridPlay::echoMovesFromNow() {
    ctx_.doc.play.echoOnEnterCell = true;
}

void GridPlay::jumpToClueOfSquare() {
    if (ctx_.shown.isCrossword())
        jumpFromDoubleClick(ctx_);
}

void GridPlay::bringPendingCursorToCorner() {
    if (!ctx_.doc.play.scrollPending)
        return;
    ctx_.grid().setTopRow(ctx_.grid().row());
    ctx_.grid().setLeftCol(ctx_.grid().col());
    ctx_.doc.play.scrollPending = false;
}

void GridPlay::enterCell() {
    try {
        const GridModel::Cell& cell = ctx_.cursorCell();
        const bool byArrow = pendingArrow_ != Qt::Key_unknown;
        if (ctx_.letterJustTyped && !byArrow) {
            // Moved on by a typed letter: a letter already there is said after the typed
            // one, queued behind it so that no key waits for a sound to end.
            if (!cell.letter.isNull())
                echoCell(ctx_, cell);
            moveSession(false);
        } else {
            // An arrow right after a letter that could not step on (the last cell, a
            // blocked square) is heard behind that letter's echo rather than cutting it.
            if (!ctx_.letterJustTyped)
                ctx_.audio.announce(Cue::hush());
            const bool heard = !ctx_.doc.building && ctx_.doc.play.echoOnEnterCell;
            // The square is heard first; the session and what follows it come after.
            if (heard)
                echoCell(ctx_, cell);
            moveSession(byArrow);
            if (heard)
                sayEntriesStarting();
        }
    } catch (const std::exception& error) {
        reportFailure(error, "MSFlexGridQLW_EnterCell");
    }
    pendingArrow_ = Qt::Key_unknown;
    ctx_.letterJustTyped = false;
}

// The grid's own moves (an arrow, a click, a jump from a clue) move the session's cursor;
// an arrow also sets the direction of travel.
void GridPlay::moveSession(bool byArrow) {
    PlaySession* session = ctx_.session();
    if (!session)
        return;
    if (byArrow && !ctx_.doc.building)
        session->setDirection(pendingArrow_ == Qt::Key_Up || pendingArrow_ == Qt::Key_Down
                                  ? Direction::Down
                                  : Direction::Across);
    session->moveTo({ctx_.grid().row(), ctx_.grid().col()});
}

// Arriving on a square that starts an entry says which, once, with the move: the screen
// reader has it in the square's name, so for it this is the grid's own echo.
void GridPlay::sayEntriesStarting() {
    const PlaySession* session = ctx_.session();
    if (!session)
        return;
    const QString entries = entriesStartingText(session->crossword(), session->cursor());
    if (!entries.isEmpty())
        ctx_.audio.announce(Cue::spoken(entries).asGridEcho());
}

// Each step of a selection made with Shift is heard as the letter it reaches, in the
// second voice.
void GridPlay::selectionChanged() {
    if (!shiftHeld_ || ctx_.shown.isCrossword() || ctx_.doc.building)
        return;
    const GridModel& grid = ctx_.grid();
    const QString text = grid.text(grid.selectionRow(), grid.selectionCol());
    if (text.isEmpty())
        return;
    ctx_.audio.announce(
        Cue::letterCue(text[0], LetterVoice::Second, CueTiming::Fresh).asGridEcho());
}

void GridPlay::keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    try {
        keyDownSteps(key, modifiers);
    } catch (const std::exception& error) {
        reportFailure(error, "MSFlexGridQLW_keydown");
    }
}

void GridPlay::keyDownSteps(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    PlayProgress& play = ctx_.doc.play;
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const QString selection = ctx_.grid().clipboardText();
    // An arrow key's selection change comes after its key-down: it must find shiftHeld_
    // set while Shift is held.
    if (isArrowKey(key)) {
        pendingArrow_ = key;
        shiftHeld_ = modifiers.testFlag(Qt::ShiftModifier);
    } else {
        shiftHeld_ = key == Qt::Key_Shift;
    }
    const bool space = key == Qt::Key_Space && !alt;
    if (space && puzzleSolved(ctx_))
        announceCompletion(ctx_);
    if (ctx_.shown.isCrossword()) {
        if (key == Qt::Key_A && alt)
            revealAnswer(ctx_, listUnlocked());
        if (key == Qt::Key_Delete)
            eraseHere(ctx_);
        if (space && play.lettersEntered)
            checkEntryAndCrossing(ctx_);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && jumpToClue(ctx_))
            return;
    } else if (ctx_.shown.isWordSearch() && space && selection.size() >= 3) {
        if (checkSelectedWord(ctx_, selection) != SelectionCheck::NotFound)
            return;
    }
    ctx_.grid().setSelectedForeColor(kSelectionRed);
}

void GridPlay::typeCharacter(QChar character) {
    try {
        ctx_.doc.play.letterTyped = true;
        if (!ctx_.shown.isCrossword())
            return;
        // Caps Lock or Shift give the capitals: they are the same letters.
        const QChar letter = character.toLower();
        if (letter >= u'a' && letter <= u'z')
            typeLetter(ctx_, letter);
    } catch (const std::exception& error) {
        reportFailure(error, "MSFlexGridQLW_KeyPress");
    }
}

void GridPlay::backspace() {
    try {
        ctx_.doc.play.letterTyped = true;
        if (ctx_.shown.isCrossword())
            eraseBehind(ctx_);
    } catch (const std::exception& error) {
        reportFailure(error, "MSFlexGridQLW_KeyPress");
    }
}

void GridPlay::keyUp(Qt::Key key) {
    if (key == Qt::Key_Shift)
        shiftHeld_ = false;
}

bool GridPlay::arrowAgainstEdge(Qt::Key key, bool repeat) {
    const GridModel& grid = ctx_.grid();
    const int row = grid.selectionRow();
    const int col = grid.selectionCol();
    const bool edge = (key == Qt::Key_Down && row >= grid.rows() - 1) ||
                      (key == Qt::Key_Up && row <= 0) ||
                      (key == Qt::Key_Left && col <= ctx_.shown.firstGridCol) ||
                      (key == Qt::Key_Right && col >= grid.cols() - 1);
    // After a typed letter the edge is queued behind its echo instead of over it.
    const bool behindEcho = ctx_.letterJustTyped && (key == Qt::Key_Down || key == Qt::Key_Right);
    if (edge && !repeat && ctx_.dialogs.keyHook().active())
        ctx_.audio.announce(Cue::edge(behindEcho ? CueTiming::InTurn : CueTiming::AtOnce));
    return edge;
}

void GridPlay::hush() {
    ctx_.audio.announce(Cue::hush());
}

} // namespace quillory
