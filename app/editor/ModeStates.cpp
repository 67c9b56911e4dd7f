#include "editor/ModeStates.h"

namespace quillory {
namespace {

void setItem(MainFormModel& form, const char* name, bool visible, bool enabled) {
    QAction* item = form.menuItem(QLatin1String(name));
    item->setVisible(visible);
    item->setEnabled(enabled);
}

void enable(MainFormModel& form, const char* name, bool enabled) {
    form.menuItem(QLatin1String(name))->setEnabled(enabled);
}

// The editor's controls and the two puzzle lists take turns under the grid.
void showEditor(MainFormModel& form, bool editor) {
    for (ControlState* control : std::initializer_list<ControlState*>{
             &form.lblEnterWord, &form.lblEnterClues, &form.txtWords, &form.txtClues, &form.cmdAdd,
             &form.cmdDelete, &form.cboWordList, &form.cboClueList})
        control->setVisible(editor);
    form.lstWordListDisplay.setVisible(!editor);
    form.lstClueListDisplay.setVisible(!editor);
}

void setListCommands(MainFormModel& form, bool enabled) {
    enable(form, "mnuSetpassword", enabled);
    enable(form, "mnuFileImport", enabled);
}

bool anyClue(const PuzzleDocument& doc) {
    for (int i = 0; i < doc.wordCount; ++i) {
        if (doc.clues[i] != kNoClue)
            return true;
    }
    return false;
}

void enterView(MainFormModel& form) {
    enable(form, "mnuToolsEditList", true);
    enable(form, "mnuFileSave", false);
    setListCommands(form, false);
    showEditor(form, false);
    form.MSFlexGridQLW.show();
}

} // namespace

void applyNewListState(MainFormModel& form) {
    setItem(form, "mnuViewCrossWord", true, false);
    setItem(form, "mnuViewWordSearchWithClues", true, false);
    setItem(form, "mnuViewWordSearch", true, false);
    enable(form, "mnuToolsEditList", false);
    enable(form, "mnuFileSave", false);
    enable(form, "mnuToolsRegenPuzzle", false);
    setListCommands(form, true);
    showEditor(form, true);
    form.grid.clear();
    form.MSFlexGridQLW.hide();
}

void applyAfterAddState(MainFormModel& form, const PuzzleDocument& doc) {
    if (doc.hasClues()) {
        enable(form, "mnuViewCrossWord", true);
        enable(form, "mnuViewWordSearchWithClues", true);
    }
    enable(form, "mnuViewWordSearch", true);
    enable(form, "mnuFileSave", true);
    enable(form, "mnuToolsRegenPuzzle", true);
    form.MSFlexGridQLW.hide();
}

void applyEditListState(MainFormModel& form, const PuzzleDocument& doc) {
    const bool clues = anyClue(doc);
    setItem(form, "mnuViewCrossWord", true, clues);
    setItem(form, "mnuViewWordSearchWithClues", true, clues);
    setItem(form, "mnuViewWordSearch", true, true);
    enable(form, "mnuToolsEditList", false);
    enable(form, "mnuFileSave", true);
    setListCommands(form, true);
    showEditor(form, true);
    form.MSFlexGridQLW.hide();
}

void applyCrosswordViewState(MainFormModel& form) {
    form.menuItem(QStringLiteral("mnuViewCrossWord"))->setVisible(false);
    setItem(form, "mnuViewWordSearchWithClues", true, true);
    setItem(form, "mnuViewWordSearch", true, true);
    enterView(form);
}

void applyWordSearchCluesViewState(MainFormModel& form) {
    form.menuItem(QStringLiteral("mnuViewCrossWord"))->setVisible(true);
    form.menuItem(QStringLiteral("mnuViewWordSearchWithClues"))->setVisible(false);
    form.menuItem(QStringLiteral("mnuViewWordSearch"))->setVisible(true);
    enterView(form);
}

void applyWordSearchViewState(MainFormModel& form, const PuzzleDocument& doc) {
    setItem(form, "mnuViewCrossWord", true, doc.hasClues());
    setItem(form, "mnuViewWordSearchWithClues", true, doc.hasClues());
    form.menuItem(QStringLiteral("mnuViewWordSearch"))->setVisible(false);
    enterView(form);
}

} // namespace quillory
