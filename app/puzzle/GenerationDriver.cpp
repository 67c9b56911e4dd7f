#include "puzzle/GenerationDriver.h"

#include "core/Layout.h"
#include "platform/RandomSeed.h"
#include "platform/RuntimeError.h"
#include "puzzle/GridText.h"

#include <tessary/gridgen.h>

namespace quillory {

GenerationDriver::GenerationDriver(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                                   ModalDialogs& dialogs)
    : doc_(doc), shown_(shown), form_(form), dialogs_(dialogs), random_(randomSeed("layouts")) {}

void GenerationDriver::fillGrid(bool& reshuffle) {
    try {
        doc_.play.jumps = {};
        doc_.puzzle.shuffledWords.clear();
        for (int i = 0; i <= doc_.list.wordCount; ++i)
            doc_.puzzle.shuffledWords.append(i < doc_.list.wordCount ? doc_.list.words[i]
                                                                     : QString());
        lastTryCount_ = 0;
        if (doc_.list.wordCount == 0) {
            // An empty list lays out nothing; the empty grid stays hidden rather than
            // showing as a board of blank cells.
            clearGrid();
            return;
        }
        const GridLayout layout = layOutWords(doc_.puzzle.shuffledWords, doc_.list.wordCount,
                                              random_, generator(), reshuffle, gridArea_, avoid_);
        lastTryCount_ = layout.tries;
        keepLayout(layout);
        fillControl();
        if (doc_.editing || doc_.isModified())
            trimGrid();
    } catch (const std::exception& error) {
        // The matrix keeps the size of the grid it holds, so nothing reads past it.
        doc_.puzzle.gridRows = static_cast<qint16>(doc_.puzzle.gridCells.size());
        doc_.puzzle.gridCols = static_cast<qint16>(
            doc_.puzzle.gridCells.isEmpty() ? 0 : doc_.puzzle.gridCells[0].size());
        reportError(dialogs_, error, QStringLiteral("fillGrid"), ErrorOwner::MainForm);
    }
}

void GenerationDriver::clearGrid() {
    doc_.puzzle.gridText.clear();
    doc_.puzzle.gridRows = 0;
    doc_.puzzle.gridCols = 0;
    doc_.puzzle.gridCells.clear();
    doc_.puzzle.generatedWordCount = 0;
    form_.grid.setRows(0);
    form_.grid.setCols(0);
    form_.gridControl.hide();
}

tessary::GridGen& GenerationDriver::generator() {
    if (!doc_.puzzle.gridGenerator)
        doc_.puzzle.gridGenerator = std::make_shared<tessary::GridGen>();
    return *doc_.puzzle.gridGenerator;
}

// The matrix is sized to the new grid and left blank: fillControl copies the letters in
// as the grid model shows them.
void GenerationDriver::keepLayout(const GridLayout& layout) {
    doc_.puzzle.gridText = layout.text;
    doc_.puzzle.gridRows = static_cast<qint16>(layout.rows);
    doc_.puzzle.gridCols = static_cast<qint16>(layout.cols);
    doc_.puzzle.generatedWordCount = layout.placedCount;
    doc_.puzzle.gridCells =
        QVector<QVector<QString>>(doc_.puzzle.gridRows, QVector<QString>(doc_.puzzle.gridCols));
}

void GenerationDriver::layOutAgain() {
    const QSize request = layoutRequest(doc_.puzzle.gridRows);
    const GridLayout layout = layOutOnce(generator(), doc_.puzzle.shuffledWords,
                                         doc_.list.wordCount, request.height(), request.width());
    keepLayout(layout);
    doc_.puzzle.gridCells = layout.cells();
}

void GenerationDriver::fillControl() {
    GridModel& grid = form_.grid;
    grid.beginBulkUpdate();
    if (doc_.puzzle.normalForeColor && doc_.puzzle.normalBackColor) {
        grid.setForeColor(QColor::fromRgb(*doc_.puzzle.normalForeColor));
        grid.setBackColor(QColor::fromRgb(*doc_.puzzle.normalBackColor));
    }
    showGridText(grid, doc_.puzzle, shown_.screenWidthPx);
    for (int r = 0; r < doc_.puzzle.gridRows; ++r) {
        for (int c = 0; c < doc_.puzzle.gridCols; ++c)
            doc_.puzzle.gridCells[r][c] = grid.text(r, c);
    }
    grid.endBulkUpdate();
    // Filling walks the cursor over every cell, so it ends on the last one.
    grid.setCursor(doc_.puzzle.gridRows - 1, doc_.puzzle.gridCols - 1);
    form_.gridControl.show();
}

} // namespace quillory
