#include "puzzle/CrosswordNumbering.h"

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

void scanAcross(const QVector<QVector<QString>>& cells, const QStringList& placed,
                StartTable& starts) {
    for (int r = 0; r < cells.size(); ++r) {
        QString run;
        for (int c = 0; c < cells[r].size(); ++c) {
            if (blocked(cells[r][c])) {
                run.clear();
                continue;
            }
            run += cells[r][c];
            const int index = static_cast<int>(placed.indexOf(run));
            if (index >= 0)
                starts[r][c - run.size() + 1].across = index;
        }
    }
}

void scanDown(const QVector<QVector<QString>>& cells, const QStringList& placed,
              StartTable& starts) {
    const int cols = cells.isEmpty() ? 0 : static_cast<int>(cells[0].size());
    for (int c = 0; c < cols; ++c) {
        QString run;
        for (int r = 0; r < cells.size(); ++r) {
            if (blocked(cells[r][c])) {
                run.clear();
                continue;
            }
            run += cells[r][c];
            const int index = static_cast<int>(placed.indexOf(run));
            if (index >= 0)
                starts[r - run.size() + 1][c].down = index;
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
    scanAcross(cells, placedWords, starts);
    scanDown(cells, placedWords, starts);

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
