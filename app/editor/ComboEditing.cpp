#include "editor/WordListEditor.h"

#include "audio/AudioStartup.h"

namespace quillory {

// Typing over a row marks it, and leaves no row selected; the text goes into the list
// when a row is clicked.
void WordListEditor::cboWordList_Change() {
    if (!doc_.editing)
        return;
    doc_.comboEditText = form_.cboWordList.text();
    doc_.comboPrevIndex = doc_.comboIndex;
    doc_.wordComboChanged = true;
    doc_.listModified = true;
    doc_.needsRegenerate = true;
    form_.cboWordList.setCurrentIndex(-1);
}

void WordListEditor::cboClueList_Change() {
    if (!doc_.editing)
        return;
    doc_.comboEditText = form_.cboClueList.text();
    doc_.comboPrevIndex = doc_.comboIndex;
    doc_.clueComboChanged = true;
    doc_.listModified = true;
    form_.cboClueList.setCurrentIndex(-1);
    form_.menuItem(QStringLiteral("mnuViewCrossWord"))->setEnabled(true);
    form_.menuItem(QStringLiteral("mnuViewWordSearchWithClues"))->setEnabled(true);
}

QChar WordListEditor::cboWordList_KeyPress(QChar typed) const {
    return typed.toUpper();
}

// The two lists show the same row, and comboIndex always names it.
void WordListEditor::selectRow(int row) {
    form_.cboWordList.setCurrentIndex(row);
    form_.cboClueList.setCurrentIndex(row);
    doc_.comboIndex = static_cast<qint16>(row);
}

// A click on a word row, also reached through a click on a clue row: a word typed over
// another row is stored there (as typed), and that row is selected again.
void WordListEditor::wordRowClicked(int row) {
    selectRow(row);
    const int edited = doc_.comboPrevIndex;
    if (!doc_.wordComboChanged || edited <= 0 || edited > doc_.wordCount)
        return;
    form_.cboWordList.setItemText(edited, doc_.comboEditText);
    doc_.words[edited - 1] = doc_.comboEditText;
    doc_.wordComboChanged = false;
    selectRow(edited);
}

void WordListEditor::cboWordList_Click() {
    emptyFileQueue();
    const int row = form_.cboWordList.currentIndex();
    if (state_.crosswordShown && row > 0) {
        reportAnswerLength(doc_.acrossDisplayAnswers, row);
        return;
    }
    wordRowClicked(row);
}

void WordListEditor::cboClueList_Click() {
    emptyFileQueue();
    const int row = form_.cboClueList.currentIndex();
    if (state_.crosswordShown && row > 0) {
        reportAnswerLength(doc_.downDisplayAnswers, row);
        return;
    }
    wordRowClicked(row);
    const int edited = doc_.comboPrevIndex;
    if (!doc_.clueComboChanged || edited <= 0 || edited > doc_.wordCount)
        return;
    form_.cboClueList.setItemText(edited, doc_.comboEditText);
    doc_.clues[edited - 1] = doc_.comboEditText;
    doc_.clueComboChanged = false;
    selectRow(edited);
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

void WordListEditor::cboWordList_LostFocus() {
    if (state_.soundPlayerReady)
        emptyFileQueue();
    if (!doc_.needsRegenerate)
        return;
    rebuildAfterChange(false);
    doc_.needsRegenerate = false;
}

void WordListEditor::cboClueList_LostFocus() {
    if (state_.soundPlayerReady)
        emptyFileQueue();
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
