#include "play/CrosswordOnScreen.h"

#include "play/CellTexts.h"
#include "puzzle/CrosswordLists.h"

namespace quillory {
namespace {

PuzzleCell squareOf(const QString& text) {
    PuzzleCell cell;
    if (text.isEmpty() || isBlockedCell(text))
        return cell;
    const QString number = cellNumber(text);
    cell.kind = isBareNumber(number) ? CellKind::Numbered : CellKind::Letter;
    if (cell.kind == CellKind::Numbered)
        cell.number = number.toInt();
    if (holdsTypedLetter(text))
        cell.typed = text.back().toUpper();
    return cell;
}

} // namespace

Entry entryOnScreen(const Puzzle& puzzle, CellPos start, Direction direction, int number) {
    Entry entry{number,
                direction,
                {},
                entryAnswers(puzzle, direction).value(number),
                entryClues(puzzle, direction).value(number)};
    for (int k = 0; k < entry.answer.size(); ++k)
        entry.cells.append(start.after(direction, k));
    return entry;
}

Crossword crosswordOnScreen(const PlayContext& ctx) {
    const GridModel& grid = ctx.grid();
    QVector<QVector<PuzzleCell>> cells(grid.rows());
    QVector<Entry> entries;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const PuzzleCell cell =
                c < ctx.shown.firstGridCol ? PuzzleCell{} : squareOf(grid.text(r, c));
            cells[r].append(cell);
            if (cell.kind != CellKind::Numbered)
                continue;
            for (Direction direction : {Direction::Across, Direction::Down}) {
                Entry entry = entryOnScreen(ctx.doc.puzzle, {r, c}, direction, cell.number);
                if (!entry.answer.isEmpty())
                    entries.append(std::move(entry));
            }
        }
    }
    return Crossword(cells, entries);
}

} // namespace quillory
