#include "puzzle/GenerationDriver.h"

#include "puzzle/CrosswordColours.h"

#include <algorithm>

namespace quillory {
namespace {

// The smallest block of cells that holds every letter of the grid.
struct LetterBounds {
    int top = -1, left = -1, bottom = -1, right = -1;
    bool empty() const { return right < 0; }
};

// A crossword's blocked square, or a cell of a layout no word uses.
bool holdsNoLetter(const GridModel::Cell& cell) {
    return cell.isSquare ? cell.kind == CellKind::Blocked : cell.text == QLatin1String("*");
}

LetterBounds letterBounds(const GridModel& grid) {
    LetterBounds bounds;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (holdsNoLetter(grid.cell(r, c)))
                continue;
            if (bounds.empty()) {
                bounds = {r, c, r, c};
                continue;
            }
            bounds.left = std::min(bounds.left, c);
            bounds.right = std::max(bounds.right, c);
            bounds.bottom = r;
        }
    }
    return bounds;
}

} // namespace

// Empty columns on the left are hidden, not removed, so column numbers stay those of the
// cell matrix; empty rows at the top are removed, so the grid's row r then shows matrix
// row r + the number removed.
void GenerationDriver::trimGrid() {
    GridModel& grid = form_.grid;
    const LetterBounds bounds = letterBounds(grid);
    if (bounds.empty())
        return;
    grid.setCols(bounds.right + 1);
    grid.setRows(bounds.bottom + 1);
    const int top = bounds.top;
    const int left = bounds.left;
    if (left > 0) {
        grid.setCursor(grid.row(), left - 1);
        for (int c = left - 1; c >= 0; --c)
            grid.setColWidth(c, 0);
    }
    for (int r = top - 1; r >= 0; --r)
        grid.removeRow(r);
    shown_.firstGridCol = static_cast<qint16>(left);

    doc_.puzzle.gridWidth = static_cast<qint16>((grid.cols() - shown_.firstGridCol) * 400);
    doc_.puzzle.gridSized = true;
    emit gridTrimmed();
    if (shown_.isCrossword())
        colourCrossword(grid, doc_.puzzle, shown_.firstGridCol);

    const int visibleCols = grid.cols() - shown_.firstGridCol;
    const int col =
        shown_.firstGridCol +
        static_cast<int>(std::uniform_real_distribution<double>(0.0, 1.0)(random_) * visibleCols);
    const int row =
        static_cast<int>(std::uniform_real_distribution<double>(0.0, 1.0)(random_) * grid.rows());
    grid.setCursor(row, col);

    form_.sbStatusBar.setSimpleText(
        QString::number(doc_.play.foundCount) + QStringLiteral(" out of ") +
        QString::number(doc_.puzzle.generatedWordCount) + QStringLiteral(" words"));
    form_.gridControl.show();
}

void GenerationDriver::regenerate() {
    if (!form_.menu.mnuToolsRegenPuzzle->isEnabled())
        return;
    doc_.regenerated = true;
    form_.gridControl.hide();
    doc_.building = true;
    // The student asked for another puzzle: the best try that is not the one on screen.
    const QSet<QString> avoided = avoid_;
    if (!doc_.puzzle.gridText.isEmpty()) {
        GridLayout shown;
        shown.rows = doc_.puzzle.gridRows;
        shown.cols = doc_.puzzle.gridCols;
        shown.text = doc_.puzzle.gridText;
        avoid_.insert(layoutKey(shown));
    }
    bool reshuffle = true;
    fillGrid(reshuffle);
    avoid_ = avoided;
    buildPlacedWordList();
    const bool wasEditing = doc_.editing;
    doc_.building = false;
    if (wasEditing)
        emit regeneratedWhileEditing();
    if (shown_.anyShown())
        emit viewOutdated(doc_.puzzleKind);
}

} // namespace quillory
