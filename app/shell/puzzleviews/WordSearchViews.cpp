#include "puzzle/FillerLetters.h"
#include "puzzle/GridText.h"
#include "shell/puzzleviews/PuzzleViews.h"

#include "editor/ModeStates.h"
#include "platform/RuntimeError.h"

namespace quillory {
namespace {

inline const QString kWordsFoundHeading = QStringLiteral("Words Found");

void enterWordSearch(PuzzleDocument& doc, ShownPuzzle& shown, qint16 kind) {
    doc.crosswordPlay.stop();
    shown.view = kind == kWordSearchKind ? PuzzleView::WordSearch : PuzzleView::WordSearchWithClues;
    doc.editing = false;
}

} // namespace

bool PuzzleViews::refuseWordSearch() {
    if (!doc_.crosswordSource.standardFile)
        return false;
    dialogs_.messageBox(QStringLiteral("The word search views are not available for this "
                                       "puzzle: a crossword file gives its own grid, which "
                                       "is played as a crossword."),
                        MessageButtons::Ok, MessageIcon::Information);
    return true;
}

void PuzzleViews::showWordSearchWithClues() {
    if (refuseWordSearch())
        return;
    try {
        showTitle(QStringLiteral("Word Search With Clues"),
                  QStringLiteral("word search with clues"));
        doc_.play.puzzleComplete = false;
        doc_.puzzleKind = kWordSearchCluesKind;
        doc_.play.foundCount = 0;
        form_.acrossList.clear();
        form_.downList.clear();
        for (int i = 0; i < doc_.puzzle.placedCount; ++i)
            form_.downList.addItem(doc_.puzzle.placedClues.value(i));
        enterWordSearch(doc_, shown_, kWordSearchCluesKind);
        applyWordSearchCluesViewState(form_);
        buildWordSearch();
        form_.acrossList.insertItem(0, kWordsFoundHeading);
        form_.downList.insertItem(0, QStringLiteral("List of Clues"));
        selectHeadings();
        form_.lblTitle.show();
        announceProgress();
    } catch (const std::exception& error) {
        doc_.building = false;
        reportError(dialogs_, error, QStringLiteral("WordSearchWithCluesGen"),
                    ErrorOwner::MainForm);
    }
}

void PuzzleViews::showWordSearch() {
    if (refuseWordSearch())
        return;
    doc_.play.puzzleComplete = false;
    doc_.puzzleKind = kWordSearchKind;
    showTitle(QStringLiteral("Word Search"), QStringLiteral("word search"));
    form_.sbStatusBar.setSimpleText(
        QString::number(doc_.play.foundCount) + QStringLiteral(" out of ") +
        QString::number(doc_.puzzle.placedCount) + QStringLiteral(" words found"));
    doc_.play.foundCount = 0;
    enterWordSearch(doc_, shown_, kWordSearchKind);
    applyWordSearchViewState(form_, doc_);
    form_.acrossList.clear();
    form_.downList.clear();
    for (QString& found : doc_.play.foundWords)
        found.clear();
    for (int i = 0; i < doc_.puzzle.placedCount; ++i)
        form_.acrossList.addItem(doc_.puzzle.placedWords.value(i));
    buildWordSearch();
    form_.acrossList.insertItem(0, QStringLiteral("List of Words"));
    form_.downList.insertItem(0, kWordsFoundHeading);
    selectHeadings();
    form_.lblTitle.show();
    announceProgress();
}

void PuzzleViews::buildWordSearch() {
    form_.gridControl.hide();
    doc_.building = true;
    fillWordSearchGrid();
    fillBlockedCells();
    doc_.building = false;
}

// Uses the grid the last layout left, the crossword's own if it was built since.
void PuzzleViews::fillWordSearchGrid() {
    try {
        restoreNormalColours();
        fillWordSearchControl();
        driver_.trimGrid();
    } catch (const std::exception& error) {
        reportError(dialogs_, error, QStringLiteral("wsFillgrid"), ErrorOwner::MainForm);
    }
}

void PuzzleViews::fillWordSearchControl() {
    GridModel& grid = form_.grid;
    grid.beginBulkUpdate();
    grid.clear();
    showGridText(grid, doc_.puzzle, shown_.screenWidthPx);
    grid.endBulkUpdate();
    grid.setCursor(doc_.puzzle.gridRows - 1, doc_.puzzle.gridCols - 1);
}

void PuzzleViews::fillBlockedCells() {
    doc_.puzzle.wordSearch = wordSearchLetters(doc_.puzzle, shown_.screenWidthPx, random_);
    showFillerLetters(form_.grid, doc_.puzzle.wordSearch);
}

} // namespace quillory
