#pragma once

#include "play/PlayContext.h"

namespace quillory {

// The two lists under the grid during play. In the crossword they hold the Across and
// the Down clues: a row says how long its answer is, Space reads it, Enter and a
// double-click jump to its first cell in the grid. In the word searches only the focus
// bookkeeping is done.
class ListPlay {
public:
    ListPlay(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form, ModalDialogs& dialogs,
             Announcer& audio);

    // The selected row changed, by the keys, the mouse or the program.
    void showRowLetterCount(ListControl& list);
    void gotFocus(ListControl& list);
    // Leaving a list also takes its row's count off the status bar.
    void lostFocus();
    // True when the key was handled here (Enter, Space); other keys are the list's own.
    bool keyDown(ListControl& list, Qt::Key key, Qt::KeyboardModifiers modifiers);
    // A double-click on a row of the crossword: to its entry in the grid.
    void jumpFromRow(ListControl& list);
    // Puts the grid's cursor on the first cell of the selected row's entry, sets the
    // direction from the list and gives the grid the focus.
    void jumpToEntry(ListControl& list);

private:
    bool isAcross(const ListControl& list) const;
    // The length of the selected row's answer.
    int letterCount(const ListControl& list) const;
    bool onClueRow(const ListControl& list) const;

    PlayContext ctx_;
    // The row whose count was just said as it was chosen from outside the list (a jump
    // from the grid): the focus that follows does not say it again.
    const ListControl* countSaidList_ = nullptr;
    int countSaidRow_ = -1;
};

} // namespace quillory
