#include "play/CrosswordOnScreen.h"

#include "play/CellTexts.h"
#include "puzzle/CrosswordLists.h"

namespace quillory {
namespace {

// The entry numbered `number` in `direction` that starts at `start`, with the answer and
// clue of the puzzle's lists; its answer is empty when the list has no such entry.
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

} // namespace

PuzzleCell squareOnScreen(const QString& text, bool hidden) {
    PuzzleCell cell;
    if (hidden || text.isEmpty() || isBlockedCell(text))
        return cell;
    const QString number = cellNumber(text);
    cell.kind = isBareNumber(number) ? CellKind::Numbered : CellKind::Letter;
    if (cell.kind == CellKind::Numbered)
        cell.number = number.toInt();
    if (holdsTypedLetter(text))
        cell.typed = text.back().toUpper();
    return cell;
}

Crossword crosswordOnScreen(const Puzzle& puzzle, const GridModel& grid, int firstGridCol) {
    QVector<QVector<PuzzleCell>> cells(grid.rows());
    QVector<Entry> entries;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const PuzzleCell cell = squareOnScreen(grid.text(r, c), c < firstGridCol);
            cells[r].append(cell);
            if (cell.kind != CellKind::Numbered)
                continue;
            for (Direction direction : {Direction::Across, Direction::Down}) {
                Entry entry = entryOnScreen(puzzle, {r, c}, direction, cell.number);
                if (!entry.answer.isEmpty())
                    entries.append(std::move(entry));
            }
        }
    }
    return Crossword(cells, entries);
}

} // namespace quillory
