#include "editor/WordListEditor.h"

#include "audio/AudioStartup.h"

namespace quillory {

// Typing over a row leaves no row selected; the text is stored when a row is clicked or
// the box is left.
void WordListEditor::typedOver(PendingEdit& edit, ListControl& box) {
    edit = {true, comboIndex_, box.text()};
    box.setCurrentIndex(-1);
}

void WordListEditor::cboWordList_Change() {
    if (doc_.editing)
        typedOver(wordEdit_, form_.cboWordList);
}

void WordListEditor::cboClueList_Change() {
    if (doc_.editing)
        typedOver(clueEdit_, form_.cboClueList);
}

QChar WordListEditor::cboWordList_KeyPress(QChar typed) const {
    return typed.toUpper();
}

// The two lists show the same row, and comboIndex_ always names it.
void WordListEditor::selectRow(int row) {
    form_.cboWordList.setCurrentIndex(row);
    form_.cboClueList.setCurrentIndex(row);
    comboIndex_ = row;
}

void WordListEditor::dropPendingEdits() {
    wordEdit_ = {};
    clueEdit_ = {};
}

void WordListEditor::refuseEdit(const QString& message, int row) {
    dialogs_.messageBox(message, MessageButtons::Ok, MessageIcon::Exclamation);
    selectRow(row);
}

bool WordListEditor::commitWordEdit() {
    const PendingEdit edit = std::exchange(wordEdit_, {});
    // Text typed over the heading belongs to no word.
    if (!edit.pending || edit.row <= 0 || edit.row > doc_.wordCount)
        return true;
    const QString word = normalizedWord(edit.text);
    QString refusal = wordRefusal(edit.text, word);
    if (refusal.isEmpty() && word.isEmpty())
        refusal = kEmptyWordEdit;
    if (refusal.isEmpty() && isDuplicate(word, edit.row - 1))
        refusal = kDuplicateWord;
    if (!refusal.isEmpty()) {
        refuseEdit(refusal, edit.row);
        return false;
    }
    if (word != doc_.words[edit.row - 1]) {
        doc_.words[edit.row - 1] = word;
        form_.cboWordList.setItemText(edit.row, word);
        doc_.listModified = true;
        doc_.needsRegenerate = true;
    }
    selectRow(edit.row);
    return true;
}

bool WordListEditor::commitClueEdit() {
    const PendingEdit edit = std::exchange(clueEdit_, {});
    if (!edit.pending || edit.row <= 0 || edit.row > doc_.wordCount)
        return true;
    QString clue = edit.text;
    QString refusal = clueRefusal(clue);
    if (refusal.isEmpty() && clue.isEmpty()) {
        // A list with clues needs one on every word; a list without keeps its marker.
        if (doc_.hasClues() && doc_.wordCount > 1)
            refusal = kClueNeeded;
        clue = kNoClue;
    }
    if (!refusal.isEmpty()) {
        refuseEdit(refusal, edit.row);
        return false;
    }
    if (clue != doc_.clues[edit.row - 1]) {
        doc_.clues[edit.row - 1] = clue;
        form_.cboClueList.setItemText(edit.row, clue);
        doc_.listModified = true;
    }
    if (clue != kNoClue) {
        form_.menu.mnuViewCrossWord->setEnabled(true);
        form_.menu.mnuViewWordSearchWithClues->setEnabled(true);
    }
    selectRow(edit.row);
    return true;
}

// Both boxes' edits are stored, whichever box was clicked or left: an edit left pending
// would otherwise land on whatever row holds its number later.
bool WordListEditor::commitPendingEdits() {
    const bool wordStored = commitWordEdit();
    return commitClueEdit() && wordStored;
}

void WordListEditor::rowClicked(int row) {
    selectRow(row);
    commitPendingEdits();
}

void WordListEditor::cboWordList_Click() {
    emptyFileQueue();
    const int row = form_.cboWordList.currentIndex();
    if (state_.crosswordShown && row > 0) {
        reportAnswerLength(doc_.acrossDisplayAnswers, row);
        return;
    }
    rowClicked(row);
}

void WordListEditor::cboClueList_Click() {
    emptyFileQueue();
    const int row = form_.cboClueList.currentIndex();
    if (state_.crosswordShown && row > 0) {
        reportAnswerLength(doc_.downDisplayAnswers, row);
        return;
    }
    rowClicked(row);
}

void WordListEditor::reportAnswerLength(const QStringList& answers, int row) {
    const int letters = static_cast<int>(answers.value(row).size());
    const QString text = QString::number(letters) + QStringLiteral(" letters");
    form_.sbStatusBar.setPanelText(1, text);
    if (state_.selfVoicing)
        speakText(state_, text);
    else
        services_.echoLetterCount(letters);
}

// Leaving a box stores what was typed over its row, so a word is never lost by moving on.
void WordListEditor::cboWordList_LostFocus() {
    if (state_.soundPlayerReady)
        emptyFileQueue();
    commitWordEdit();
    if (!doc_.needsRegenerate)
        return;
    rebuildAfterChange(false);
    doc_.needsRegenerate = false;
}

void WordListEditor::cboClueList_LostFocus() {
    if (state_.soundPlayerReady)
        emptyFileQueue();
    commitClueEdit();
}

void WordListEditor::txtWords_GotFocus() {
    state_.hookActive = false;
    form_.cmdAdd.setDefault(true);
    speakText(state_, form_.lblEnterWord.text());
}

void WordListEditor::txtClues_GotFocus() {
    form_.cmdAdd.setDefault(true);
    speakText(state_, form_.lblEnterClues.text());
}

void WordListEditor::txtWords_LostFocus() {
    form_.cmdAdd.setDefault(false);
}

void WordListEditor::txtClues_LostFocus() {
    form_.cmdAdd.setDefault(false);
}

} // namespace quillory
