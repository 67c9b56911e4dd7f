#include "document/CrosswordPlay.h"

namespace quillory {

void CrosswordPlay::start(Crossword crossword) {
    stop();
    session_ = std::make_unique<PlaySession>(std::move(crossword));
    emit started(*session_);
}

void CrosswordPlay::stop() {
    if (!session_)
        return;
    // Listeners let go of the session before it goes.
    emit stopped();
    session_.reset();
}

namespace {

PuzzleCell squareAt(const Crossword& laidOut, CellPos pos, int firstCol) {
    if (!laidOut.contains(pos) || pos.col < firstCol)
        return {};
    return laidOut.cell(pos);
}

} // namespace

Crossword trimmedCrossword(const Crossword& laidOut, int top, int rows, int cols, int firstCol) {
    QVector<QVector<PuzzleCell>> cells(rows, QVector<PuzzleCell>(cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            cells[r][c] = squareAt(laidOut, {r + top, c}, firstCol);
    }
    QVector<Entry> entries;
    for (Entry entry : laidOut.entries()) {
        QVector<CellPos> kept;
        for (CellPos pos : entry.cells) {
            const CellPos moved{pos.row - top, pos.col};
            if (moved.row >= 0 && moved.row < rows && moved.col >= firstCol && moved.col < cols)
                kept.append(moved);
        }
        entry.cells = kept;
        if (!kept.isEmpty())
            entries.append(std::move(entry));
    }
    return Crossword(cells, entries);
}

} // namespace quillory
