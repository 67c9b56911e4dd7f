#include "puzzle/GenerationDriver.h"

#include "core/Layout.h"
#include "platform/RandomSeed.h"
#include "platform/RuntimeError.h"
#include "puzzle/GridText.h"
#include "puzzle/PuzzleBuild.h"

namespace quillory {

GenerationDriver::GenerationDriver(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                                   ModalDialogs& dialogs)
    : doc_(doc), shown_(shown), form_(form), dialogs_(dialogs), random_(randomSeed("layouts")) {}

void GenerationDriver::fillGrid(bool& reshuffle) {
    try {
        lastTryCount_ = 0;
        lastTryCount_ = layOutList(doc_, shown_, random_, reshuffle, {gridArea_, avoid_});
        if (doc_.list.wordCount == 0) {
            // An empty list lays out nothing; the empty grid stays hidden rather than
            // showing as a board of blank cells.
            clearGrid();
            return;
        }
        fillControl();
        if (doc_.editing || doc_.isModified())
            trimGrid();
    } catch (const std::exception& error) {
        reportError(dialogs_, error, QStringLiteral("fillGrid"), ErrorOwner::MainForm);
    }
}

void GenerationDriver::buildPlacedWordList() {
    findPlacedWords(doc_);
}

void GenerationDriver::clearGrid() {
    form_.grid.setRows(0);
    form_.grid.setCols(0);
    form_.gridControl.hide();
}

void GenerationDriver::layOutAgain() {
    quillory::layOutAgain(doc_.puzzle, doc_.list.wordCount);
}

void GenerationDriver::fillControl() {
    GridModel& grid = form_.grid;
    grid.beginBulkUpdate();
    if (doc_.puzzle.normalForeColor && doc_.puzzle.normalBackColor) {
        grid.setForeColor(QColor::fromRgb(*doc_.puzzle.normalForeColor));
        grid.setBackColor(QColor::fromRgb(*doc_.puzzle.normalBackColor));
    }
    showGridText(grid, doc_.puzzle, shown_.screenWidthPx);
    grid.endBulkUpdate();
    // Filling walks the cursor over every cell, so it ends on the last one.
    grid.setCursor(doc_.puzzle.gridRows - 1, doc_.puzzle.gridCols - 1);
    form_.gridControl.show();
}

} // namespace quillory
