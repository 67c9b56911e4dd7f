#include "build/GenerationDriver.h"

namespace quillory {
namespace {

bool holdsLetter(const GridModel& grid, int row, int col) {
    return grid.text(row, col) != QLatin1String("*");
}

// The last column, scanning from the right and each column from the bottom, that holds
// a letter; -1 when none does.
int lastLetterColumn(const GridModel& grid) {
    for (int c = grid.cols() - 1; c >= 0; --c) {
        for (int r = grid.rows() - 1; r >= 0; --r) {
            if (holdsLetter(grid, r, c))
                return c;
        }
    }
    return -1;
}

int lastLetterRow(const GridModel& grid) {
    for (int r = grid.rows() - 1; r >= 0; --r) {
        for (int c = grid.cols() - 1; c >= 0; --c) {
            if (holdsLetter(grid, r, c))
                return r;
        }
    }
    return -1;
}

int firstLetterRow(const GridModel& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (holdsLetter(grid, r, c))
                return r;
        }
    }
    return 0;
}

int firstLetterColumn(const GridModel& grid) {
    for (int c = 0; c < grid.cols(); ++c) {
        for (int r = 0; r < grid.rows(); ++r) {
            if (holdsLetter(grid, r, c))
                return c;
        }
    }
    return 0;
}

} // namespace

// Empty columns on the left are hidden, not removed, so column numbers stay those of the
// cell matrix; empty rows at the top are removed, so the grid's row r then shows matrix
// row r + the number removed.
void GenerationDriver::trimGrid() {
    GridModel& grid = form_.grid;
    const int lastCol = lastLetterColumn(grid);
    if (lastCol < 0)
        return;
    grid.setCols(lastCol + 1);
    grid.setRows(lastLetterRow(grid) + 1);
    const int top = firstLetterRow(grid);
    const int left = firstLetterColumn(grid);
    if (left > 0) {
        grid.setCursor(grid.row(), left - 1);
        for (int c = left - 1; c >= 0; --c)
            grid.setColWidth(c, 0);
    }
    for (int r = top - 1; r >= 0; --r)
        grid.removeRow(r);
    state_.firstGridCol = static_cast<qint16>(left);

    doc_.gridWidth = static_cast<qint16>((grid.cols() - state_.firstGridCol) * 400);
    doc_.gridSized = true;
    services_.formResize();
    if (state_.crosswordShown)
        services_.colourCrossword();

    const int visibleCols = grid.cols() - state_.firstGridCol;
    const int col =
        state_.firstGridCol +
        static_cast<int>(std::uniform_real_distribution<double>(0.0, 1.0)(random_) * visibleCols);
    const int row =
        static_cast<int>(std::uniform_real_distribution<double>(0.0, 1.0)(random_) * grid.rows());
    grid.setCursor(row, col);

    form_.sbStatusBar.setSimpleText(QString::number(doc_.foundCount) + QStringLiteral(" out of ") +
                                    QString::number(doc_.generatedWordCount) +
                                    QStringLiteral(" words"));
    form_.MSFlexGridQLW.show();
}

void GenerationDriver::mnuToolsRegenPuzzle_Click() {
    if (!form_.menu.mnuToolsRegenPuzzle->isEnabled())
        return;
    doc_.regenerated = true;
    form_.MSFlexGridQLW.hide();
    doc_.building = true;
    bool reshuffle = true;
    fillGrid(reshuffle);
    buildPlacedWordList();
    const bool wasEditing = doc_.editing;
    doc_.building = false;
    if (wasEditing)
        services_.announceProgress();
    if (!state_.anyViewShown())
        return;
    switch (doc_.puzzleKind) {
    case kCrosswordKind:
        services_.CrosswordGen();
        break;
    case kWordSearchCluesKind:
        services_.WordSearchWithCluesGen();
        break;
    case kWordSearchKind:
        services_.WordSearchGen();
        break;
    default:
        break;
    }
}

} // namespace quillory
