#include "play/EntryStarts.h"

#include <QStringList>

namespace quillory {

QString entriesStartingText(const Crossword& crossword, CellPos pos) {
    QStringList said;
    for (Direction direction : {Direction::Across, Direction::Down}) {
        const std::optional<Entry> entry = crossword.entryStartingAt(pos, direction);
        if (!entry)
            continue;
        const qsizetype length = entry->answer.size();
        said << QString::number(entry->number) +
                    (direction == Direction::Across ? QStringLiteral(" across, ")
                                                    : QStringLiteral(" down, ")) +
                    QString::number(length) +
                    (length == 1 ? QStringLiteral(" letter") : QStringLiteral(" letters"));
    }
    return said.join(QStringLiteral(", "));
}

} // namespace quillory
