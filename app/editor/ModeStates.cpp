/*
 * Sets the menu items and the controls around the grid for each editing or viewing mode. Three
 * routines serve the list editor and three serve the puzzle views, which share their last steps in
 * enterView. They write only to the form and read the document just to learn whether the list has
 * clues, so the list must be up to date before the call.
 */
#include "editor/ModeStates.h"

namespace quillory {
namespace {

void setItem(QAction* item, bool visible, bool enabled) {
    item->setVisible(visible);
    item->setEnabled(enabled);
}

void enable(QAction* item, bool enabled) {
    item->setEnabled(enabled);
}

// The editor's controls and the two puzzle lists take turns under the grid.
void showEditor(MainFormModel& form, bool editor) {
    for (ControlState* control : std::initializer_list<ControlState*>{
             &form.lblEnterWord, &form.lblEnterClues, &form.txtWords, &form.txtClues, &form.cmdAdd,
             &form.cmdDelete, &form.cboWordList, &form.cboClueList})
        control->setVisible(editor);
    form.acrossList.setVisible(!editor);
    form.downList.setVisible(!editor);
}

void setListCommands(MainFormModel& form, bool enabled) {
    enable(form.menu.mnuSetpassword, enabled);
    enable(form.menu.mnuFileImport, enabled);
}

// Looks only at the first wordCount slots. One clue other than kNoClue is enough; an empty list
// gives false, which leaves both clue views disabled in Edit List.
bool anyClue(const PuzzleDocument& doc) {
    for (int i = 0; i < doc.list.wordCount; ++i) {
        if (doc.list.clues[i] != kNoClue)
            return true;
    }
    return false;
}

// Shared by the three puzzle views. The commands that change or save the list are shut off while a
// puzzle is shown, and Edit List is enabled as the way back.
void enterView(MainFormModel& form) {
    enable(form.menu.mnuToolsEditList, true);
    enable(form.menu.mnuFileSave, false);
    setListCommands(form, false);
    showEditor(form, false);
    form.gridControl.show();
}

} // namespace

void applyNewListState(MainFormModel& form) {
    setItem(form.menu.mnuViewCrossWord, true, false);
    setItem(form.menu.mnuViewWordSearchWithClues, true, false);
    setItem(form.menu.mnuViewWordSearch, true, false);
    enable(form.menu.mnuToolsEditList, false);
    enable(form.menu.mnuFileSave, false);
    enable(form.menu.mnuToolsRegenPuzzle, false);
    setListCommands(form, true);
    showEditor(form, true);
    form.grid.clear();
    form.gridControl.hide();
}

void applyAfterAddState(MainFormModel& form, const PuzzleDocument& doc) {
    // This step only enables. Without clues the two items keep the state they had, so in a new
    // list, where they start disabled, they stay disabled.
    if (doc.list.hasClues()) {
        enable(form.menu.mnuViewCrossWord, true);
        enable(form.menu.mnuViewWordSearchWithClues, true);
    }
    enable(form.menu.mnuViewWordSearch, true);
    enable(form.menu.mnuFileSave, true);
    enable(form.menu.mnuToolsRegenPuzzle, true);
    form.gridControl.hide();
}

void applyEditListState(MainFormModel& form, const PuzzleDocument& doc) {
    const bool clues = anyClue(doc);
    setItem(form.menu.mnuViewCrossWord, true, clues);
    setItem(form.menu.mnuViewWordSearchWithClues, true, clues);
    setItem(form.menu.mnuViewWordSearch, true, true);
    enable(form.menu.mnuToolsEditList, false);
    enable(form.menu.mnuFileSave, true);
    setListCommands(form, true);
    showEditor(form, true);
    form.gridControl.hide();
}

void applyCrosswordViewState(MainFormModel& form) {
    form.menu.mnuViewCrossWord->setVisible(false);
    setItem(form.menu.mnuViewWordSearchWithClues, true, true);
    setItem(form.menu.mnuViewWordSearch, true, true);
    enterView(form);
}

void applyWordSearchCluesViewState(MainFormModel& form) {
    // Only visibility is set for these three items; whether each is enabled carries over from the
    // mode before.
    form.menu.mnuViewCrossWord->setVisible(true);
    form.menu.mnuViewWordSearchWithClues->setVisible(false);
    form.menu.mnuViewWordSearch->setVisible(true);
    enterView(form);
}

void applyWordSearchViewState(MainFormModel& form, const PuzzleDocument& doc) {
    setItem(form.menu.mnuViewCrossWord, true, doc.list.hasClues());
    setItem(form.menu.mnuViewWordSearchWithClues, true, doc.list.hasClues());
    form.menu.mnuViewWordSearch->setVisible(false);
    enterView(form);
}

} // namespace quillory
