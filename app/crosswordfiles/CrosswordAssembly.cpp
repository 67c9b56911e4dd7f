#include "crosswordfiles/CrosswordAssembly.h"

#include <QHash>
#include <utility>

#include <optional>

namespace quillory {
namespace {

QString clueName(const DraftClue& clue) {
    return QStringLiteral("%1 %2").arg(clue.number).arg(directionName(clue.direction));
}

// The file's list of squares, read with the first square as [0, 0] or as [1, 1]: the
// format's documents have been read both ways, and either names the entry unmistakably.
bool listsTheSquares(const QVector<QPoint>& listed, const QVector<CellPos>& cells) {
    if (listed.isEmpty())
        return true;
    if (listed.size() != cells.size())
        return false;
    for (const int base : {0, 1}) {
        bool same = true;
        for (qsizetype k = 0; k < cells.size() && same; ++k)
            same = listed[k] == QPoint(cells[k].col + base, cells[k].row + base);
        if (same)
            return true;
    }
    return false;
}

std::optional<QVector<CellPos>>
entryOfClue(const GridDraft& grid, const QHash<int, CellPos>& numbered, const DraftClue& clue) {
    const auto found = numbered.constFind(clue.number);
    if (clue.number <= 0 || found == numbered.constEnd() ||
        !grid.startsEntry(*found, clue.direction))
        return std::nullopt;
    QVector<CellPos> cells = grid.entryFrom(*found, clue.direction);
    if (!listsTheSquares(clue.cells, cells))
        return std::nullopt;
    return cells;
}

// A refusal for the first square the student could not fill, or nothing.
std::optional<CrosswordFileRead> refuseUnplayableSolution(const GridDraft& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const DraftSquare& square = grid.at({r, c});
            if (!square.open || square.solution.isEmpty())
                continue;
            if (square.solution.size() > 1)
                return CrosswordFileRead::refused(
                    CrosswordRefusal::Rebus,
                    QStringLiteral("Rebus squares cannot be played yet: the square at %1 "
                                   "holds \u201c%2\u201d.")
                        .arg(squareName({r, c}), square.solution));
            if (!square.solution[0].isLetter())
                return CrosswordFileRead::refused(
                    CrosswordRefusal::Unsupported,
                    QStringLiteral("The square at %1 needs \u201c%2\u201d, which is not a "
                                   "letter and cannot be typed.")
                        .arg(squareName({r, c}), square.solution));
        }
    }
    return std::nullopt;
}

bool everyEntrySquareSolved(const GridDraft& grid, const QVector<Entry>& entries) {
    for (const Entry& entry : entries) {
        for (CellPos pos : entry.cells) {
            if (grid.at(pos).solution.isEmpty())
                return false;
        }
    }
    return true;
}

QVector<QVector<PuzzleCell>> playableSquares(const GridDraft& grid, bool checkable) {
    QVector<QVector<PuzzleCell>> cells(grid.rows());
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const DraftSquare& square = grid.at({r, c});
            PuzzleCell cell;
            if (square.open) {
                cell.kind = square.number > 0 ? CellKind::Numbered : CellKind::Letter;
                cell.number = square.number;
                if (checkable && !square.solution.isEmpty())
                    cell.answer = square.solution[0].toUpper();
            }
            cells[r].append(cell);
        }
    }
    return cells;
}

// The entries of the clues, or the refusal of the first clue that has none.
std::optional<CrosswordFileRead>
entriesOfClues(const GridDraft& grid, const QVector<DraftClue>& clues, QVector<Entry>& entries) {
    QHash<int, CellPos> numbered;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (grid.at({r, c}).open && grid.at({r, c}).number > 0)
                numbered.insert(grid.at({r, c}).number, CellPos{r, c});
        }
    }
    QHash<QString, bool> seen;
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        for (const DraftClue& clue : clues) {
            if (clue.direction != direction)
                continue;
            const std::optional<QVector<CellPos>> cells = entryOfClue(grid, numbered, clue);
            if (!cells)
                return CrosswordFileRead::refused(
                    CrosswordRefusal::ClueWithoutEntry,
                    clue.number > 0
                        ? QStringLiteral("The clue %1 has no entry in the grid.")
                              .arg(clueName(clue))
                        : QStringLiteral("The clue \u201c%1\u201d has no number, so it has no "
                                         "entry in the grid.")
                              .arg(clue.text));
            if (std::exchange(seen[clueName(clue)], true))
                return CrosswordFileRead::refused(
                    CrosswordRefusal::Malformed,
                    QStringLiteral("The clue %1 is given twice.").arg(clueName(clue)));
            entries.append(Entry{clue.number, direction, *cells, {}, clue.text});
        }
    }
    return std::nullopt;
}

} // namespace

QString directionName(Direction direction) {
    return direction == Direction::Across ? QStringLiteral("Across") : QStringLiteral("Down");
}

CrosswordFileRead assembleCrossword(const GridDraft& grid, const QVector<DraftClue>& clues,
                                    const DraftDetails& details) {
    if (details.solutionGiven && !details.scrambled) {
        if (std::optional<CrosswordFileRead> refusal = refuseUnplayableSolution(grid))
            return *refusal;
    }
    QVector<Entry> entries;
    if (std::optional<CrosswordFileRead> refusal = entriesOfClues(grid, clues, entries))
        return *refusal;
    if (entries.isEmpty())
        return CrosswordFileRead::refused(CrosswordRefusal::EmptyGrid,
                                          QStringLiteral("The file gives no clue to play."));
    CrosswordFileRead read;
    StandardCrossword& puzzle = read.puzzle;
    puzzle.checkable =
        details.solutionGiven && !details.scrambled && everyEntrySquareSolved(grid, entries);
    if (puzzle.checkable) {
        for (Entry& entry : entries) {
            for (CellPos pos : entry.cells)
                entry.answer += grid.at(pos).solution[0].toUpper();
        }
    }
    puzzle.crossword = Crossword(playableSquares(grid, puzzle.checkable), entries);
    puzzle.title = details.title;
    puzzle.author = details.author;
    puzzle.copyright = details.copyright;
    puzzle.notes = details.notes;
    return read;
}

} // namespace quillory
