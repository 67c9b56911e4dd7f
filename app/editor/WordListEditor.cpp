#include "editor/WordListEditor.h"

#include "editor/ModeStates.h"
#include "platform/RuntimeError.h"

namespace quillory {

WordListEditor::WordListEditor(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                               ModalDialogs& dialogs, GenerationDriver& driver,
                               BuildServices& build, EditorServices& services, Announcer& audio)
    : doc_(doc), shown_(shown), form_(form), dialogs_(dialogs), driver_(driver), build_(build),
      services_(services), audio_(audio) {}

// The connections last as long as files, which is both sender and context object, while the
// lambdas hold this editor; the editor must therefore outlive the last signal. Emitted in the
// thread of files, a signal runs its lambda before the emit returns, so the save question is
// answered before the list goes.
void WordListEditor::follow(PuzzleFiles& files) {
    QObject::connect(&files, &PuzzleFiles::listAboutToBeReplaced, &files, [this] { askToSave(); });
    QObject::connect(&files, &PuzzleFiles::listReplaced, &files, [this] { forgetShownList(); });
    QObject::connect(&files, &PuzzleFiles::noListOpened, &files, [this] { newList(); });
    QObject::connect(&files, &PuzzleFiles::emptyListOpened, &files, [this] { enterEditMode(); });
    QObject::connect(&files, &PuzzleFiles::listImported, &files, [this] { showImportedList(); });
}

void WordListEditor::onAddClicked() {
    // storeWord writes to the slot numbered wordCount, so a full list has to be turned away before
    // anything is stored.
    if (doc_.list.wordCount >= kListCapacity) {
        dialogs_.messageBox(QStringLiteral("The list is full: it holds %1 words. Delete a word "
                                           "before you add another one.")
                                .arg(kListCapacity),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    const QString typed = form_.txtWords.text();
    const QString word = normalizedWord(typed);
    // Both the typed text and its normalized form must fit, so a long text is refused even if it
    // would normalize to a short word.
    if (typed.size() > kMaxWordLength || word.size() > kMaxWordLength) {
        dialogs_.messageBox(kWordTooLong, MessageButtons::Ok, MessageIcon::Exclamation);
        form_.txtWords.setText(QString());
        return;
    }
    if (doc_.list.wordCount == 0)
        doc_.newListStarted = true;
    if (!addChecksPass(word))
        return;
    storeWord(word);
    rebuildAfterChange(true);
}

// A refused word or clue keeps what was typed, so it can be mended rather than retyped.
bool WordListEditor::refuseAdd(const QString& message) {
    dialogs_.messageBox(message, MessageButtons::Ok, MessageIcon::Exclamation);
    return false;
}

// Compares exactly, so word must already be normalized as the stored ones are. exceptRow is a list
// index counted from 0, not a combo row; -1 leaves no entry out, as an add needs.
bool WordListEditor::isDuplicate(const QString& word, int exceptRow) const {
    for (int i = 0; i < doc_.list.wordCount; ++i) {
        if (i != exceptRow && doc_.list.words[i] == word)
            return true;
    }
    return false;
}

// The first word decides the list's kind: added with a clue, every later word needs one;
// added without, no later word may have one.
bool WordListEditor::addChecksPass(const QString& word) {
    // The menu items double as the record of the list's kind. In a new list both are disabled, so
    // neither clue rule binds the first word; later, crossword enabled means clues are required,
    // and word search alone means they are refused.
    const bool crossword = form_.menu.mnuViewCrossWord->isEnabled();
    const bool wordSearch = form_.menu.mnuViewWordSearch->isEnabled();
    if (crossword && form_.txtClues.text().isEmpty()) {
        dialogs_.messageBox(kClueNeeded, MessageButtons::Ok, MessageIcon::Critical);
        dialogs_.setFocus(form_.txtClues);
        return false;
    }
    if (wordSearch && !crossword && !form_.txtClues.text().isEmpty()) {
        dialogs_.messageBox(QStringLiteral("Clues cannot be added at this point!\r\nIf you want to "
                                           "add clues you need to start from the beginning!"),
                            MessageButtons::Ok, MessageIcon::Critical);
        form_.txtClues.setText(QString());
        dialogs_.setFocus(form_.txtWords);
        return false;
    }
    // An empty word is refused without a message, but only after the clue rules have had their
    // say.
    if (word.isEmpty())
        return false;
    if (const QString refusal = wordRefusal(form_.txtWords.text(), word); !refusal.isEmpty())
        return refuseAdd(refusal);
    if (const QString refusal = clueRefusal(form_.txtClues.text()); !refusal.isEmpty())
        return refuseAdd(refusal);
    // The clue box is left as it is, so the clue can still go with another word.
    if (isDuplicate(word, -1)) {
        form_.txtWords.setText(QString());
        dialogs_.messageBox(kDuplicateWord, MessageButtons::Ok, MessageIcon::Critical);
        return false;
    }
    return true;
}

void WordListEditor::storeWord(const QString& word) {
    doc_.setModified(true);
    const QString clue = form_.txtClues.text().isEmpty() ? kNoClue : form_.txtClues.text();
    doc_.list.words[doc_.list.wordCount] = word;
    doc_.list.clues[doc_.list.wordCount] = clue;
    form_.cboWordList.insertItem(doc_.list.wordCount + 1, word);
    form_.cboClueList.insertItem(doc_.list.wordCount + 1, clue);
    ++doc_.list.wordCount;
    form_.txtWords.setText(QString());
    form_.txtClues.setText(QString());
    dialogs_.setFocus(form_.txtWords);
    applyAfterAddState(form_, doc_);
}

// The building flag stays set until the cue, if one is wanted, has been announced.
void WordListEditor::rebuildAfterChange(bool cue) {
    form_.gridControl.hide();
    doc_.building = true;
    bool reshuffle = true;
    driver_.fillGrid(reshuffle);
    driver_.buildPlacedWordList();
    build_.announceProgress();
    if (cue)
        audio_.announce(Cue::newWord());
    doc_.building = false;
}

void WordListEditor::onDeleteClicked() {
    if (shown_.anyShown())
        return;
    // The heading, or text typed over a row, names no word to delete: the teacher is told
    // how to name one, and nothing changes.
    const int row = form_.cboWordList.currentIndex();
    if (row <= 0) {
        dialogs_.messageBox(kChooseWordToDelete, MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // Edits still pending name rows by number; they are stored before the rows move up.
    if (!commitPendingEdits())
        return;
    try {
        deleteWordAt(row);
        // The grid beside the list and its count follow at once: a word deleted must not
        // stay in the puzzle until the list box is left.
        if (doc_.needsRegenerate) {
            rebuildAfterChange(false);
            doc_.needsRegenerate = false;
        }
        selectRow(comboIndex_ == 0 ? 0 : comboIndex_ - 1);
        dialogs_.setFocus(form_.cboWordList);
        doc_.setModified(true);
        form_.menu.mnuFileSave->setEnabled(true);
    } catch (const RuntimeError& error) {
        reportError(dialogs_, error, QStringLiteral("cmdDelete_Click"), ErrorOwner::MainForm);
    }
}

// Takes a combo row, counted from 1, and checks it before anything changes.
void WordListEditor::deleteWordAt(int row) {
    if (row < 1 || row > doc_.list.wordCount)
        throw RuntimeError::of(kErrInvalidArgument, QStringLiteral("no word is selected"));
    form_.cboWordList.removeItem(row);
    form_.cboClueList.removeItem(row);
    // With four words and row 2, entries 2 and 3 move to slots 1 and 2; slot 3 is then cleared.
    for (int i = row - 1; i < doc_.list.wordCount - 1; ++i) {
        doc_.list.words[i] = doc_.list.words[i + 1];
        doc_.list.clues[i] = doc_.list.clues[i + 1];
    }
    --doc_.list.wordCount;
    doc_.list.words[doc_.list.wordCount].clear();
    doc_.list.clues[doc_.list.wordCount].clear();
    if (doc_.list.wordCount > 0) {
        doc_.needsRegenerate = true;
        return;
    }
    form_.gridControl.hide();
    form_.grid.clear();
    form_.sbStatusBar.setSimpleText(kEmptyListStatus);
    form_.menu.mnuFileSave->setEnabled(false);
    form_.menu.mnuToolsRegenPuzzle->setEnabled(false);
    // No word, no puzzle: the views wait for the next word, as in a new list.
    form_.menu.mnuViewCrossWord->setEnabled(false);
    form_.menu.mnuViewWordSearchWithClues->setEnabled(false);
    form_.menu.mnuViewWordSearch->setEnabled(false);
}

void WordListEditor::emptyFileQueue() {
    audio_.announce(Cue::hush());
}

} // namespace quillory
