#include "editor/WordListEditor.h"

#include "audio/AudioStartup.h"
#include "audio/SoundErrorReport.h"
#include "audio/SoundPlayer.h"
#include "audio/Speech.h"
#include "platform/RuntimeError.h"
#include "editor/ModeStates.h"

namespace quillory {

WordListEditor::WordListEditor(PuzzleDocument& doc, ProgramState& state, MainFormModel& form,
                               ModalDialogs& dialogs, GenerationDriver& driver,
                               BuildServices& build, EditorServices& services)
    : doc_(doc), state_(state), form_(form), dialogs_(dialogs), driver_(driver), build_(build),
      services_(services) {}

void WordListEditor::cmdAdd_Click() {
    if (doc_.wordCount >= kListCapacity) {
        dialogs_.messageBox(QStringLiteral("The list is full: it holds %1 words. Delete a word "
                                           "before you add another one.")
                                .arg(kListCapacity),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    const QString typed = form_.txtWords.text();
    if (typed.size() > kMaxWordLength) {
        dialogs_.messageBox(QStringLiteral("This word exceeds the number of letters per word! "),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        form_.txtWords.setText(QString());
        return;
    }
    QString word = typed;
    word.remove(u' ').remove(u'\t');
    word = word.toUpper();
    if (doc_.wordCount == 0)
        doc_.newListStarted = true;
    if (!addChecksPass(word))
        return;
    storeWord(word);
    rebuildAfterChange(true);
}

// The first word decides the list's kind: added with a clue, every later word needs one;
// added without, no later word may have one.
bool WordListEditor::addChecksPass(const QString& word) {
    const bool crossword = form_.menuItem(QStringLiteral("mnuViewCrossWord"))->isEnabled();
    const bool wordSearch = form_.menuItem(QStringLiteral("mnuViewWordSearch"))->isEnabled();
    if (crossword && form_.txtClues.text().isEmpty()) {
        dialogs_.messageBox(QStringLiteral("Please enter a clue!"), MessageButtons::Ok,
                            MessageIcon::Critical);
        dialogs_.setFocus(QStringLiteral("txtClues"));
        return false;
    }
    if (wordSearch && !crossword && !form_.txtClues.text().isEmpty()) {
        dialogs_.messageBox(QStringLiteral("Clues cannot be added at this point!\r\nIf you want to "
                                           "add clues you need to start from the beginning!"),
                            MessageButtons::Ok, MessageIcon::Critical);
        form_.txtClues.setText(QString());
        dialogs_.setFocus(QStringLiteral("txtWords"));
        return false;
    }
    if (word.isEmpty())
        return false;
    for (int i = 0; i < doc_.wordCount; ++i) {
        if (doc_.words[i] == word) {
            form_.txtWords.setText(QString());
            dialogs_.messageBox(QStringLiteral("This Word already exists!"), MessageButtons::Ok,
                                MessageIcon::Critical);
            return false;
        }
    }
    return true;
}

void WordListEditor::storeWord(const QString& word) {
    doc_.listModified = true;
    const QString clue = form_.txtClues.text().isEmpty() ? kNoClue : form_.txtClues.text();
    doc_.words[doc_.wordCount] = word;
    doc_.clues[doc_.wordCount] = clue;
    form_.cboWordList.insertItem(doc_.wordCount + 1, word);
    form_.cboClueList.insertItem(doc_.wordCount + 1, clue);
    ++doc_.wordCount;
    form_.txtWords.setText(QString());
    form_.txtClues.setText(QString());
    dialogs_.setFocus(QStringLiteral("txtWords"));
    applyAfterAddState(form_, doc_);
}

void WordListEditor::rebuildAfterChange(bool cue) {
    form_.MSFlexGridQLW.hide();
    doc_.building = true;
    bool reshuffle = true;
    driver_.fillGrid(reshuffle);
    driver_.buildPlacedWordList();
    build_.announceProgress();
    if (cue && state_.selfVoicing && state_.speech)
        state_.speech->speechCue();
    doc_.building = false;
}

void WordListEditor::cmdDelete_Click() {
    const int row = form_.cboWordList.currentIndex();
    if (row == 0 || state_.anyViewShown())
        return;
    try {
        deleteWordAt(row);
        form_.cboWordList.setCurrentIndex(doc_.comboIndex == 0 ? 0 : doc_.comboIndex - 1);
        wordRowClicked(form_.cboWordList.currentIndex());
        dialogs_.setFocus(QStringLiteral("cboWordList"));
        doc_.listModified = true;
        form_.menuItem(QStringLiteral("mnuFileSave"))->setEnabled(true);
    } catch (const RuntimeError& error) {
        reportError(dialogs_, error, QStringLiteral("cmdDelete_Click"), ErrorOwner::MainForm);
    }
}

void WordListEditor::deleteWordAt(int row) {
    if (row < 1 || row > doc_.wordCount)
        throw RuntimeError::of(kErrInvalidArgument, QStringLiteral("no word is selected"));
    form_.cboWordList.removeItem(row);
    form_.cboClueList.removeItem(row);
    for (int i = row - 1; i < doc_.wordCount - 1; ++i) {
        doc_.words[i] = doc_.words[i + 1];
        doc_.clues[i] = doc_.clues[i + 1];
    }
    --doc_.wordCount;
    doc_.words[doc_.wordCount].clear();
    doc_.clues[doc_.wordCount].clear();
    if (doc_.wordCount > 0) {
        doc_.needsRegenerate = true;
        return;
    }
    form_.MSFlexGridQLW.hide();
    form_.grid.clear();
    form_.menuItem(QStringLiteral("mnuFileSave"))->setEnabled(false);
    form_.menuItem(QStringLiteral("mnuToolsRegenPuzzle"))->setEnabled(false);
}

void WordListEditor::emptyFileQueue() {
    withSoundPlayer(state_, dialogs_, [](SoundPlayer& player) { player.EmptyFileQueue(); });
}

} // namespace quillory
