#include "crosswordfiles/IpuzClues.h"

#include "crosswordfiles/IpuzText.h"

#include <QJsonArray>

namespace quillory {
namespace {

int numberOf(const QJsonValue& value) {
    bool ok = false;
    const int number = labelOf(value).value_or(QString()).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

// A coordinate of a listed square; one that is not a whole number matches no square.
int coordinateOf(const QJsonValue& value) {
    bool ok = false;
    const int coordinate = labelOf(value).value_or(QString()).toInt(&ok);
    return ok && coordinate >= 0 ? coordinate : -2;
}

QVector<QPoint> cellsOf(const QJsonValue& value) {
    QVector<QPoint> cells;
    for (const QJsonValue& cell : value.toArray()) {
        const QJsonArray pair = cell.toArray();
        cells.append(pair.size() == 2 ? QPoint(coordinateOf(pair[0]), coordinateOf(pair[1]))
                                      : QPoint(-2, -2));
    }
    return cells;
}

std::optional<DraftClue> clueOf(const QJsonValue& value, Direction direction) {
    DraftClue clue;
    clue.direction = direction;
    if (value.isString()) {
        clue.text = plainText(value.toString());
    } else if (value.isArray() && value.toArray().size() >= 2) {
        clue.number = numberOf(value.toArray()[0]);
        clue.text = plainText(value.toArray()[1].toString());
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        clue.number = numberOf(object.value(QLatin1String("number")));
        clue.text = plainText(object.value(QLatin1String("clue")).toString());
        clue.cells = cellsOf(object.value(QLatin1String("cells")));
    } else {
        return std::nullopt;
    }
    return clue;
}

std::optional<Direction> directionOfList(const QString& name) {
    const QString way = name.section(u':', 0, 0).trimmed();
    if (way.compare(QLatin1String("Across"), Qt::CaseInsensitive) == 0)
        return Direction::Across;
    if (way.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0)
        return Direction::Down;
    return std::nullopt;
}

} // namespace

std::optional<CrosswordFileRead> readIpuzClues(const QJsonObject& root, QVector<DraftClue>& clues) {
    const QJsonObject lists = root.value(QLatin1String("clues")).toObject();
    for (auto list = lists.constBegin(); list != lists.constEnd(); ++list) {
        const QJsonArray items = list.value().toArray();
        const std::optional<Direction> direction = directionOfList(list.key());
        if (!direction && !items.isEmpty())
            return CrosswordFileRead::refused(
                CrosswordRefusal::Unsupported,
                QStringLiteral("Clues that run %1 cannot be played yet.")
                    .arg(list.key().section(u':', 0, 0).trimmed()));
        for (const QJsonValue& item : items) {
            const std::optional<DraftClue> clue = clueOf(item, *direction);
            if (!clue)
                return CrosswordFileRead::refused(
                    CrosswordRefusal::Malformed,
                    QStringLiteral("A clue of the %1 list cannot be read.").arg(list.key()));
            clues.append(*clue);
        }
    }
    return std::nullopt;
}

} // namespace quillory
