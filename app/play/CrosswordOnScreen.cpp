#include "play/CrosswordOnScreen.h"

#include "play/CellTexts.h"
#include "puzzle/CrosswordLists.h"

namespace quillory {
namespace {

Entry entryFrom(const QStringList& answers, const QStringList& clues, CellPos start,
                Direction direction, int number) {
    Entry entry{number, direction, {}, answers.value(number), clues.value(number)};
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

Entry entryOnScreen(const Puzzle& puzzle, CellPos start, Direction direction, int number) {
    return entryFrom(entryAnswers(puzzle, direction), entryClues(puzzle, direction), start,
                     direction, number);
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
                Entry entry =
                    entryFrom(entryAnswers(puzzle, direction), entryClues(puzzle, direction),
                              {r, c}, direction, cell.number);
                if (!entry.answer.isEmpty())
                    entries.append(std::move(entry));
            }
        }
    }
    return Crossword(cells, entries);
}

Crossword crosswordOnScreen(const PlayContext& ctx) {
    return crosswordOnScreen(ctx.doc.puzzle, ctx.grid(), ctx.shown.firstGridCol);
}

} // namespace quillory
