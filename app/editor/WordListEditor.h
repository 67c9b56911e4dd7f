#pragma once

#include "build/BuildServices.h"
#include "build/GenerationDriver.h"
#include "platform/ModalDialogs.h"
#include "document/ProgramState.h"
#include "document/PuzzleDocument.h"
#include "editor/EditorServices.h"
#include "model/MainFormModel.h"

namespace quillory {

inline const QString kWordsHeading = QStringLiteral("List of Words");
inline const QString kCluesHeading = QStringLiteral("List of Clues");

// The word list editor: adding, deleting and editing words and clues in place, New List,
// Edit List and the save prompts. Every change rebuilds the grid.
class WordListEditor {
public:
    static constexpr int kMaxWordLength = 23;

    WordListEditor(PuzzleDocument& doc, ProgramState& state, MainFormModel& form,
                   ModalDialogs& dialogs, GenerationDriver& driver, BuildServices& build,
                   EditorServices& services);

    void cmdAdd_Click();
    void cmdDelete_Click();
    void deleteWordAt(int row);

    void cboWordList_Change();
    void cboClueList_Change();
    QChar cboWordList_KeyPress(QChar typed) const;
    void cboWordList_Click();
    void cboClueList_Click();
    void cboWordList_LostFocus();
    void cboClueList_LostFocus();

    void txtWords_GotFocus();
    void txtClues_GotFocus();
    void txtWords_LostFocus();
    void txtClues_LostFocus();

    void newList();
    void mnuToolsEditList_Click();
    void enterEditMode();
    void askToSave();
    void readCategory();
    void mnuViewStatusBar_Click();

private:
    bool addChecksPass(const QString& word);
    void storeWord(const QString& word);
    void rebuildAfterChange(bool cue);
    void offerToSave();
    void reportAnswerLength(const QStringList& answers, int row);
    void emptyFileQueue();
    void selectRow(int row);
    void wordRowClicked(int row);
    void fillCombos();

    PuzzleDocument& doc_;
    ProgramState& state_;
    MainFormModel& form_;
    ModalDialogs& dialogs_;
    GenerationDriver& driver_;
    BuildServices& build_;
    EditorServices& services_;
};

} // namespace quillory
