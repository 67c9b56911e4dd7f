#include "editor/WordListEditor.h"

namespace quillory {

// Typing over a row leaves no row selected; the text is stored when a row is clicked or
// the box is left.
void WordListEditor::typedOver(PendingEdit& edit, ListControl& box) {
    edit = {true, comboIndex_, box.text()};
    box.setCurrentIndex(-1);
}

void WordListEditor::onWordComboEdited() {
    if (doc_.editing)
        typedOver(wordEdit_, form_.cboWordList);
}

void WordListEditor::onClueComboEdited() {
    if (doc_.editing)
        typedOver(clueEdit_, form_.cboClueList);
}

QChar WordListEditor::filterWordComboKey(QChar typed) const {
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

// The word as it would be stored, or why it cannot be.
WordListEditor::CheckedEdit WordListEditor::checkedWord(const PendingEdit& edit) const {
    const QString word = normalizedWord(edit.text);
    QString refusal = wordRefusal(edit.text, word);
    if (refusal.isEmpty() && word.isEmpty())
        refusal = kEmptyWordEdit;
    if (refusal.isEmpty() && isDuplicate(word, edit.row - 1))
        refusal = kDuplicateWord;
    return {word, refusal};
}

// A list with clues needs one on every word; a list without keeps its marker.
WordListEditor::CheckedEdit WordListEditor::checkedClue(const PendingEdit& edit) const {
    if (!edit.text.isEmpty())
        return {edit.text, clueRefusal(edit.text)};
    const bool needed = doc_.list.hasClues() && doc_.list.wordCount > 1;
    return {kNoClue, needed ? kClueNeeded : QString()};
}

std::optional<bool> WordListEditor::commitEdit(PendingEdit& pending, ListControl& box,
                                               ListSlots& list, CheckedEdit checked) {
    const int row = std::exchange(pending, {}).row;
    if (!checked.refusal.isEmpty()) {
        dialogs_.messageBox(checked.refusal, MessageButtons::Ok, MessageIcon::Exclamation);
        selectRow(row);
        return std::nullopt;
    }
    const bool changed = checked.text != list[row - 1];
    if (changed) {
        list[row - 1] = checked.text;
        box.setItemText(row, checked.text);
        doc_.setModified(true);
    }
    selectRow(row);
    return changed;
}

// Text typed over the heading belongs to no entry.
bool WordListEditor::editsAnEntry(const PendingEdit& edit) const {
    return edit.pending && edit.row > 0 && edit.row <= doc_.list.wordCount;
}

bool WordListEditor::commitWordEdit() {
    if (!editsAnEntry(wordEdit_)) {
        wordEdit_ = {};
        return true;
    }
    const auto changed =
        commitEdit(wordEdit_, form_.cboWordList, doc_.list.words, checkedWord(wordEdit_));
    if (changed && *changed)
        doc_.needsRegenerate = true;
    return changed.has_value();
}

bool WordListEditor::commitClueEdit() {
    if (!editsAnEntry(clueEdit_)) {
        clueEdit_ = {};
        return true;
    }
    const CheckedEdit checked = checkedClue(clueEdit_);
    const auto changed = commitEdit(clueEdit_, form_.cboClueList, doc_.list.clues, checked);
    if (changed && checked.text != kNoClue) {
        form_.menu.mnuViewCrossWord->setEnabled(true);
        form_.menu.mnuViewWordSearchWithClues->setEnabled(true);
    }
    return changed.has_value();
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

void WordListEditor::onWordComboActivated() {
    emptyFileQueue();
    const int row = form_.cboWordList.currentIndex();
    if (shown_.isCrossword() && row > 0) {
        reportAnswerLength(doc_.puzzle.acrossDisplayAnswers, row);
        return;
    }
    rowClicked(row);
}

void WordListEditor::onClueComboActivated() {
    emptyFileQueue();
    const int row = form_.cboClueList.currentIndex();
    if (shown_.isCrossword() && row > 0) {
        reportAnswerLength(doc_.puzzle.downDisplayAnswers, row);
        return;
    }
    rowClicked(row);
}

void WordListEditor::reportAnswerLength(const QStringList& answers, int row) {
    const int letters = static_cast<int>(answers.value(row).size());
    const QString text = QString::number(letters) + QStringLiteral(" letters");
    form_.sbStatusBar.setPanelText(1, text);
    if (audio_.selfVoicing)
        audio_.announce(Cue::spoken(text));
    else
        services_.echoLetterCount(letters);
}

// Leaving a box stores what was typed over its row, so a word is never lost by moving on.
void WordListEditor::onWordComboFocusLost() {
    if (audio_.soundPlayerReady())
        emptyFileQueue();
    commitWordEdit();
    if (!doc_.needsRegenerate)
        return;
    rebuildAfterChange(false);
    doc_.needsRegenerate = false;
}

void WordListEditor::onClueComboFocusLost() {
    if (audio_.soundPlayerReady())
        emptyFileQueue();
    commitClueEdit();
}

void WordListEditor::onWordBoxFocused() {
    form_.cmdAdd.setDefault(true);
    audio_.announce(Cue::spoken(form_.lblEnterWord.text()));
}

void WordListEditor::onClueBoxFocused() {
    form_.cmdAdd.setDefault(true);
    audio_.announce(Cue::spoken(form_.lblEnterClues.text()));
}

void WordListEditor::onWordBoxFocusLost() {
    form_.cmdAdd.setDefault(false);
}

void WordListEditor::onClueBoxFocusLost() {
    form_.cmdAdd.setDefault(false);
}

} // namespace quillory
