#include "editor/WordListEditor.h"

#include "editor/ModeStates.h"

namespace quillory {

void WordListEditor::offerToSave() {
    const MessageAnswer answer = dialogs_.messageBox(
        QStringLiteral("Your word list has been modified.  Would you like to save these changes?"),
        MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes)
        return;
    // A list begun in this run has no file yet, so it always asks for a name.
    if (doc_.newListStarted)
        services_.saveFileAs();
    else
        services_.saveFile();
    // A save that failed (a full disk, a folder gone) has said why. The list is about to
    // be replaced or closed, so it is offered once more under another name until it is
    // saved or the teacher lets it go.
    while (doc_.isModified()) {
        const MessageAnswer again = dialogs_.messageBox(
            QStringLiteral("The word list was not saved.  Would you like to save it under "
                           "another name?"),
            MessageButtons::YesNo, MessageIcon::Exclamation);
        if (again != MessageAnswer::Yes)
            return;
        services_.saveFileAs();
    }
}

void WordListEditor::newList() {
    if (doc_.isModified())
        offerToSave();
    doc_.listPassword = services_.masterListPassword();
    doc_.puzzleFilePath.clear();
    doc_.play.puzzleComplete = false;
    doc_.importedUnsaved = false;
    doc_.setModified(false);
    doc_.needsRegenerate = false;
    shown_.view = PuzzleView::None;
    doc_.editing = true;

    applyNewListState(form_);
    form_.lblTitle.setText(QStringLiteral("New List"));
    form_.lblTitle.show();
    form_.txtWords.setText(QString());
    form_.txtClues.setText(QString());

    for (int i = 0; i < kListCapacity; ++i) {
        doc_.list.words[i].clear();
        doc_.list.clues[i].clear();
        doc_.play.foundWords[i].clear();
    }
    form_.cboWordList.clear();
    form_.cboClueList.clear();
    form_.cboWordList.addItem(kWordsHeading);
    form_.cboClueList.addItem(kCluesHeading);
    selectRow(0);
    // An edit left pending belongs to the list that is gone.
    dropPendingEdits();
    doc_.list.wordCount = 0;
    form_.sbStatusBar.setSimpleText(kEmptyListStatus);
    doc_.play.foundCount = 0;

    if (form_.txtWords.isVisible())
        dialogs_.setFocus(form_.txtWords);
    form_.setWindowTitle(QStringLiteral("Untitled - Quillory"));
}

void WordListEditor::onEditListTriggered() {
    if (services_.passListLock())
        enterEditMode();
}

void WordListEditor::fillCombos(const QString& wordsHeading, const QString& cluesHeading) {
    form_.cboWordList.clear();
    form_.cboClueList.clear();
    for (int i = 0; i < doc_.list.wordCount; ++i) {
        form_.cboWordList.addItem(doc_.list.words[i]);
        form_.cboClueList.addItem(doc_.list.clues[i]);
    }
    form_.cboWordList.insertItem(0, wordsHeading);
    form_.cboClueList.insertItem(0, cluesHeading);
}

void WordListEditor::forgetShownList() {
    form_.cboWordList.clear();
    form_.cboClueList.clear();
    comboIndex_ = 0;
    dropPendingEdits();
}

void WordListEditor::showImportedList() {
    fillCombos(kImportedWordsHeading, kImportedCluesHeading);
    selectRow(0);
    dropPendingEdits();
}

void WordListEditor::enterEditMode() {
    form_.acrossList.hide();
    form_.downList.hide();
    for (QString& found : doc_.play.foundWords)
        found.clear();
    fillCombos(kWordsHeading, kCluesHeading);
    doc_.play.puzzleComplete = false;
    shown_.view = PuzzleView::None;
    doc_.editing = true;

    applyEditListState(form_, doc_);
    form_.txtWords.setText(QString());
    form_.txtClues.setText(QString());

    form_.gridControl.hide();
    doc_.building = true;
    // The first layout keeps the list's own order.
    bool reshuffle = false;
    driver_.fillGrid(reshuffle);
    doc_.building = false;

    selectRow(0);
    dropPendingEdits();
    dialogs_.setFocus(form_.txtWords);
    form_.setWindowTitle(doc_.shownCategory() + QStringLiteral(" - Quillory"));
}

void WordListEditor::askToSave() {
    if (doc_.isModified()) {
        offerToSave();
        return;
    }
    if (!doc_.importedUnsaved)
        return;
    const MessageAnswer answer = dialogs_.messageBox(
        QStringLiteral("You have imported a new list.  Would you like to save it as a qyl file?"),
        MessageButtons::YesNo, MessageIcon::Question);
    if (answer == MessageAnswer::Yes)
        services_.saveFileAs();
}

QString categoryAnnouncement(const PuzzleDocument& doc) {
    return doc.puzzleFilePath.isEmpty() ? QStringLiteral("This is a new list!")
                                        : QStringLiteral("Your category is ") + doc.category();
}

// Said by the screen reader when it reads the grid, else by the program's voice while
// self-voicing is on; when neither can say it, it is shown: the key is never silent.
void WordListEditor::readCategory() {
    const QString text = categoryAnnouncement(doc_);
    if (audio_.screenReaderReadsGrid && audio_.screenReaderListening() && audio_.speakAsked(text))
        return;
    if (audio_.selfVoicing)
        audio_.announce(Cue::spoken(text));
    else
        dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

void WordListEditor::onStatusBarTriggered() {
    QAction* item = form_.menu.mnuViewStatusBar;
    item->setChecked(!item->isChecked());
    form_.sbStatusBar.setVisible(item->isChecked());
}

} // namespace quillory
