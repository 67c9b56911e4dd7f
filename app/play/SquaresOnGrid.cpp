#include "play/SquaresOnGrid.h"

#include <algorithm>

namespace quillory {
namespace {

void showSquare(GridModel& grid, const Crossword& crossword, CellPos pos) {
    grid.setSquare(pos.row, pos.col, crossword.cell(pos));
}

// The first row of the laid-out grid with a letter: a build removes the rows above it.
int firstLetterRow(const Crossword& crossword) {
    for (int r = 0; r < crossword.rows(); ++r) {
        for (int c = 0; c < crossword.cols(); ++c) {
            if (!crossword.cell({r, c}).isBlocked())
                return r;
        }
    }
    return 0;
}

} // namespace

void showSquares(GridModel& grid, const Crossword& crossword) {
    grid.beginBulkUpdate();
    for (int r = 0; r < crossword.rows(); ++r) {
        for (int c = 0; c < crossword.cols(); ++c)
            showSquare(grid, crossword, {r, c});
    }
    grid.endBulkUpdate();
}

void followSession(GridModel& grid, PlaySession& session, QObject* context) {
    const Crossword& crossword = session.crossword();
    QObject::connect(&session, &PlaySession::letterTyped, context,
                     [&grid, &crossword](CellPos pos) { showSquare(grid, crossword, pos); });
    QObject::connect(&session, &PlaySession::letterErased, context,
                     [&grid, &crossword](CellPos pos) { showSquare(grid, crossword, pos); });
    QObject::connect(&session, &PlaySession::wordFound, context,
                     [&grid, &crossword](const Entry& entry) {
                         for (CellPos pos : entry.cells)
                             showSquare(grid, crossword, pos);
                     });
    QObject::connect(&session, &PlaySession::cursorMoved, context,
                     [&grid](CellPos pos) { grid.setCursor(pos.row, pos.col); });
    // A kept place put back may change any square and the cursor.
    QObject::connect(&session, &PlaySession::restored, context, [&grid, &session] {
        showSquares(grid, session.crossword());
        grid.setCursor(session.cursor().row, session.cursor().col);
    });
}

void startCrosswordPlay(PuzzleDocument& doc, GridModel& grid, int firstGridCol) {
    const Crossword& laidOut = doc.puzzle.crossword;
    doc.crosswordPlay.start(
        trimmedCrossword(laidOut, firstLetterRow(laidOut), grid.rows(), grid.cols(), firstGridCol));
    PlaySession& session = *doc.crosswordPlay.session();
    showSquares(grid, session.crossword());
    session.moveTo({grid.row(), grid.col()});
}

std::optional<int> clueNumberAt(const GridModel& grid, int row, int col) {
    const GridModel::Cell& cell = grid.cell(row, col);
    if (!cell.isSquare || cell.kind != CellKind::Numbered)
        return std::nullopt;
    return cell.number;
}

std::optional<int> clueNumberSelected(const GridModel& grid) {
    return clueNumberAt(grid, std::min(grid.row(), grid.selectionRow()),
                        std::min(grid.col(), grid.selectionCol()));
}

} // namespace quillory
