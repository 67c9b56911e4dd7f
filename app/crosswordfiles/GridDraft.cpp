#include "crosswordfiles/GridDraft.h"

namespace quillory {

bool GridDraft::startsEntry(CellPos pos, Direction direction) const {
    return isOpen(pos) && !isOpen(pos.after(direction, -1)) && isOpen(pos.after(direction));
}

QVector<CellPos> GridDraft::entryFrom(CellPos start, Direction direction) const {
    QVector<CellPos> cells;
    for (CellPos pos = start; isOpen(pos); pos = pos.after(direction))
        cells.append(pos);
    return cells;
}

QVector<EntryStart> GridDraft::numberByUsualRule() {
    QVector<EntryStart> starts;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            const CellPos pos{r, c};
            const EntryStart start{pos, startsEntry(pos, Direction::Across),
                                   startsEntry(pos, Direction::Down)};
            at(pos).number = 0;
            if (!start.across && !start.down)
                continue;
            starts.append(start);
            at(pos).number = static_cast<int>(starts.size());
        }
    }
    return starts;
}

QString squareName(CellPos pos) {
    return QStringLiteral("row %1, column %2").arg(pos.row + 1).arg(pos.col + 1);
}

} // namespace quillory
