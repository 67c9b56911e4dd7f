#include "shell/PuzzleApp.h"

namespace quillory {
namespace {

// The answers of a crossword file and their clues as a word list of ours: each answer once,
// Across before Down, as many as a list holds.
WordList listOfAnswers(const Crossword& crossword) {
    WordList list;
    QStringList taken;
    for (const Entry& entry : crossword.entries()) {
        if (entry.answer.isEmpty() || taken.contains(entry.answer) ||
            list.wordCount == kListCapacity)
            continue;
        taken << entry.answer;
        list.words[list.wordCount] = entry.answer;
        list.clues[list.wordCount] = entry.clue.isEmpty() ? kNoClue : entry.clue;
        ++list.wordCount;
    }
    return list;
}

} // namespace

void PuzzleApp::editList() {
    if (!doc_.crosswordSource.standardFile) {
        editor_.onEditListTriggered();
        // The list may change in the editor: its crosswords are no longer the file's.
        if (doc_.editing)
            places_.forgetPuzzle();
        return;
    }
    if (!doc_.crosswordSource.checkable) {
        dialogs_.messageBox(QStringLiteral("This crossword file gives no answers, so no word "
                                           "list can be made of it."),
                            MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    const MessageAnswer answer = dialogs_.messageBox(
        QStringLiteral("This crossword comes from a crossword file, which has no word list to "
                       "edit. Make a new word list of its answers and clues?"),
        MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes)
        return;
    const WordList list = listOfAnswers(doc_.puzzle.crossword);
    doc_.crosswordPlay.stop();
    places_.forgetPuzzle();
    doc_.crosswordSource = {};
    // The new list is not the file: it is saved as a list of its own.
    doc_.puzzleFilePath.clear();
    doc_.list = list;
    doc_.setModified(true);
    editor_.onEditListTriggered();
}

bool PuzzleApp::refuseNewLayout() {
    if (!doc_.crosswordSource.standardFile)
        return false;
    dialogs_.messageBox(QStringLiteral("A crossword file gives its own grid: it is not made anew."),
                        MessageButtons::Ok, MessageIcon::Information);
    return true;
}

} // namespace quillory
