#include "places/Place.h"

namespace quillory {

KeptGrid keptGridOf(const Crossword& crossword) {
    KeptGrid grid;
    for (int r = 0; r < crossword.rows(); ++r) {
        QString row;
        for (int c = 0; c < crossword.cols(); ++c) {
            const PuzzleCell& cell = crossword.cell({r, c});
            row += cell.isBlocked() || cell.answer.isNull() ? QChar(u'*') : cell.answer;
            if (cell.kind == CellKind::Numbered)
                grid.numbering.cells.append({r, c, cell.number});
        }
        grid.rows << row;
    }
    for (const Entry& entry : crossword.entries()) {
        const CellPos first = entry.cells.value(0);
        const ClueEntry clue{entry.number, first.row, first.col, entry.answer, entry.clue};
        (entry.direction == Direction::Across ? grid.numbering.across : grid.numbering.down)
            .append(clue);
    }
    return grid;
}

QVector<QVector<QString>> cellMatrixOf(const KeptGrid& grid) {
    QVector<QVector<QString>> cells;
    for (const QString& row : grid.rows) {
        QVector<QString> line;
        for (QChar ch : row)
            line.append(QString(ch));
        cells.append(line);
    }
    return cells;
}

Crossword crosswordOf(const KeptGrid& grid) {
    return Crossword::fromLayout(cellMatrixOf(grid), grid.numbering);
}

} // namespace quillory
