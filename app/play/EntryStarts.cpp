#include "play/EntryStarts.h"

#include "play/CellTexts.h"
#include "puzzle/CrosswordLists.h"

#include <QStringList>

namespace quillory {

QString entriesStartingText(const Puzzle& puzzle, const QString& cellText) {
    const QString number = cellNumber(cellText);
    if (!isBareNumber(number))
        return {};
    QStringList said;
    for (Direction direction : {Direction::Across, Direction::Down}) {
        const qsizetype length = entryAnswers(puzzle, direction).value(number.toInt()).size();
        if (length == 0)
            continue;
        said << number +
                    (direction == Direction::Across ? QStringLiteral(" across, ")
                                                    : QStringLiteral(" down, ")) +
                    QString::number(length) +
                    (length == 1 ? QStringLiteral(" letter") : QStringLiteral(" letters"));
    }
    return said.join(QStringLiteral(", "));
}

} // namespace quillory
