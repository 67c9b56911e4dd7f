#pragma once

#include "play/ClueJumps.h"
#include "play/PlayContext.h"

#include <QObject>

#include <functional>

namespace quillory {

// The grid's events during play. The window hands it the grid's keys (key-down with the
// key and modifiers, the character of a key press, key-up), its focus, clicks and
// scrolling; the cursor moves and selection changes come from the grid model itself, so
// the program's own moves are heard (or kept quiet) the same way as the student's.
class GridPlay : public QObject {
    Q_OBJECT
public:
    GridPlay(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form, ModalDialogs& dialogs,
             Announcer& audio, QObject* parent = nullptr);

    // The answer reveal asks whether the list is unlocked.
    std::function<bool()> listUnlocked = [] { return true; };

    void gotFocus();
    void lostFocus();
    // A click on the grid: the moves that follow are heard.
    void echoMovesFromNow();
    // A double-click on a numbered square: to its clue, Across and Down in turn.
    void jumpToClueOfSquare();
    // The grid scrolled after a jump from a clue: the square jumped to goes to the corner.
    void bringPendingCursorToCorner();
    // Key-down, before the grid moves its cursor for an arrow key.
    void keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // A character typed with Alt and Ctrl up: a letter goes into the crossword.
    void typeCharacter(QChar character);
    // Backspace with Alt and Ctrl up.
    void backspace();
    void keyUp(Qt::Key key);
    // The key filter, ahead of the grid: an arrow key that points out of the visible grid
    // sounds the edge, once for each press (not on its repeats); true when it points out,
    // so the grid must not move. The grid moves from the selection's moving corner (the
    // cursor itself when nothing is selected), with Shift held or not, so that is where
    // the edge is tested.
    bool arrowAgainstEdge(Qt::Key key, bool repeat = false);
    // Ctrl anywhere in the window stops what is being said.
    void hush();

    PlayContext& context() { return ctx_; }

private:
    void followSession(PlaySession& session);
    void enterCell();
    void moveSession(bool byArrow);
    void sayEntriesStarting();
    void selectionChanged();
    void keyDownSteps(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void reportFailure(const std::exception& error, const char* procedure);

    PlayContext ctx_;
    // The arrow key pressed since the cell was last entered: it gives the direction.
    Qt::Key pendingArrow_ = Qt::Key_unknown;
    // Shift held since its key-down: the selection's steps are heard.
    bool shiftHeld_ = false;
};

bool isArrowKey(Qt::Key key);

} // namespace quillory
