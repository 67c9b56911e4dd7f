#include "core/CrosswordNumbering.h"

#include "core/Entry.h"

#include <algorithm>

namespace quillory {
namespace {

// The entries that start at each cell: at most one Across and one Down word (indices into
// the placed words). Kept per cell, so that nothing starting elsewhere can overwrite them,
// however many words the list holds.
struct StartCell {
    int across = -1;
    int down = -1;
};

using StartTable = QVector<QVector<StartCell>>;

bool blocked(const QString& cell) {
    return cell == QLatin1String("*");
}

int lineCount(const QVector<QVector<QString>>& cells, Direction direction) {
    if (direction == Direction::Across)
        return static_cast<int>(cells.size());
    return cells.isEmpty() ? 0 : static_cast<int>(cells[0].size());
}

// Every run of letters along every row (Across) or column (Down); each run that spells a
// placed word so far marks the run's first cell as that word's start.
void scan(const QVector<QVector<QString>>& cells, const QStringList& placed, Direction direction,
          StartTable& starts) {
    const int lines = lineCount(cells, direction);
    const int length = lineCount(cells, crossing(direction));
    for (int line = 0; line < lines; ++line) {
        const CellPos lineStart =
            direction == Direction::Across ? CellPos{line, 0} : CellPos{0, line};
        QString run;
        for (int k = 0; k < length; ++k) {
            const CellPos pos = lineStart.after(direction, k);
            const QString& text = cells[pos.row][pos.col];
            if (blocked(text)) {
                run.clear();
                continue;
            }
            run += text;
            const int index = static_cast<int>(placed.indexOf(run));
            if (index < 0)
                continue;
            const CellPos first = pos.after(direction, 1 - static_cast<int>(run.size()));
            StartCell& start = starts[first.row][first.col];
            (direction == Direction::Across ? start.across : start.down) = index;
        }
    }
}

ClueEntry entry(int number, int row, int col, int index, const QStringList& placed,
                const QStringList& clues) {
    return {number, row, col, placed[index], clues.value(index)};
}

} // namespace

CrosswordNumbering numberCrossword(const QVector<QVector<QString>>& cells,
                                   const QStringList& placedWords, const QStringList& placedClues) {
    StartTable starts(cells.size());
    for (int r = 0; r < cells.size(); ++r)
        starts[r].resize(cells[r].size());
    scan(cells, placedWords, Direction::Across, starts);
    scan(cells, placedWords, Direction::Down, starts);

    CrosswordNumbering numbering;
    int number = 1;
    for (int r = 0; r < starts.size(); ++r) {
        for (int c = 0; c < starts[r].size(); ++c) {
            const StartCell& start = starts[r][c];
            if (start.across < 0 && start.down < 0)
                continue;
            if (start.across >= 0)
                numbering.across.append(
                    entry(number, r, c, start.across, placedWords, placedClues));
            if (start.down >= 0)
                numbering.down.append(entry(number, r, c, start.down, placedWords, placedClues));
            numbering.cells.append({r, c, number});
            ++number;
        }
    }
    return numbering;
}

} // namespace quillory
