#include "places/PlaceFile.h"

#include "platform/Cipher.h"
#include "platform/RuntimeError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace quillory {
namespace {

const QString kFormat = QStringLiteral("quillory-place");

// What is wrong with the file, thrown from deep in a field and caught once at the top.
struct Refusal {
    QString why;
};

[[noreturn]] void refuse(const QString& why) {
    throw Refusal{why};
}

QString directionName(Direction direction) {
    return direction == Direction::Across ? QStringLiteral("across") : QStringLiteral("down");
}

QJsonObject posJson(CellPos pos) {
    return {{"row", pos.row}, {"col", pos.col}};
}

QJsonObject gridJson(const KeptGrid& grid) {
    QJsonArray entries;
    const auto add = [&entries](const QVector<ClueEntry>& list, Direction direction) {
        for (const ClueEntry& entry : list) {
            entries.append(QJsonObject{{"number", entry.number},
                                       {"direction", directionName(direction)},
                                       {"row", entry.row},
                                       {"col", entry.col},
                                       {"answer", entry.word},
                                       {"clue", entry.clue}});
        }
    };
    add(grid.numbering.across, Direction::Across);
    add(grid.numbering.down, Direction::Down);
    return {{"rows", QJsonArray::fromStringList(grid.rows)}, {"entries", entries}};
}

QJsonObject playJson(const SessionSnapshot& play) {
    QJsonArray typed;
    for (const TypedSquare& square : play.typed) {
        QJsonObject letter = posJson(square.pos);
        letter.insert("letter", QString(square.letter));
        typed.append(letter);
    }
    QJsonArray found;
    for (EntryId id : play.found)
        found.append(
            QJsonObject{{"number", id.number}, {"direction", directionName(id.direction)}});
    return {{"shape", QJsonArray::fromStringList(play.shape)},
            {"typed", typed},
            {"found", found},
            {"cursor", posJson(play.cursor)},
            {"direction", directionName(play.direction)}};
}

// Fields, each checked for its type and range.

QJsonValue field(const QJsonObject& object, const QString& key, const QString& where) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        refuse(QStringLiteral("%1 has no \"%2\"").arg(where, key));
    return value;
}

QJsonObject objectAt(const QJsonObject& object, const QString& key, const QString& where) {
    const QJsonValue value = field(object, key, where);
    if (!value.isObject())
        refuse(QStringLiteral("the \"%1\" of %2 is not an object").arg(key, where));
    return value.toObject();
}

QJsonArray arrayAt(const QJsonObject& object, const QString& key, const QString& where) {
    const QJsonValue value = field(object, key, where);
    if (!value.isArray())
        refuse(QStringLiteral("the \"%1\" of %2 is not a list").arg(key, where));
    return value.toArray();
}

QString stringAt(const QJsonObject& object, const QString& key, const QString& where,
                 qsizetype maxLength) {
    const QJsonValue value = field(object, key, where);
    if (!value.isString())
        refuse(QStringLiteral("the \"%1\" of %2 is not a text").arg(key, where));
    if (value.toString().size() > maxLength)
        refuse(QStringLiteral("the \"%1\" of %2 is too long").arg(key, where));
    return value.toString();
}

int intAt(const QJsonObject& object, const QString& key, const QString& where, int low, int high) {
    const QJsonValue value = field(object, key, where);
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !(number >= low && number <= high) || std::floor(number) != number)
        refuse(QStringLiteral("the \"%1\" of %2 is not a whole number from %3 to %4")
                   .arg(key, where)
                   .arg(low)
                   .arg(high));
    return static_cast<int>(number);
}

Direction directionAt(const QJsonObject& object, const QString& where) {
    const QString name = stringAt(object, QStringLiteral("direction"), where, 6);
    if (name == QLatin1String("across"))
        return Direction::Across;
    if (name == QLatin1String("down"))
        return Direction::Down;
    refuse(QStringLiteral("the direction of %1 is neither across nor down").arg(where));
}

QJsonObject objectIn(const QJsonArray& array, qsizetype index, const QString& what) {
    if (!array.at(index).isObject())
        refuse(QStringLiteral("%1 %2 is not an object").arg(what).arg(index + 1));
    return array.at(index).toObject();
}

CellPos posAt(const QJsonObject& object, const QString& where) {
    return {intAt(object, QStringLiteral("row"), where, 0, kMaxKeptGridSide - 1),
            intAt(object, QStringLiteral("col"), where, 0, kMaxKeptGridSide - 1)};
}

// Rows of one length, of one of the characters `allowed` accepts, no more than fit.
QStringList rowsAt(const QJsonObject& object, const QString& key, const QString& where,
                   bool (*allowed)(QChar)) {
    const QJsonArray array = arrayAt(object, key, where);
    if (array.isEmpty() || array.size() > kMaxKeptGridSide)
        refuse(QStringLiteral("%1 has no rows, or more than %2").arg(where).arg(kMaxKeptGridSide));
    QStringList rows;
    for (const QJsonValue& value : array) {
        const QString row = value.toString();
        if (!value.isString() || row.isEmpty() || row.size() > kMaxKeptGridSide)
            refuse(QStringLiteral("a row of %1 is not a text of 1 to %2 squares")
                       .arg(where)
                       .arg(kMaxKeptGridSide));
        if (row.size() != array.at(0).toString().size())
            refuse(QStringLiteral("%1 has rows of different lengths").arg(where));
        for (QChar square : row) {
            if (!allowed(square))
                refuse(QStringLiteral("a row of %1 holds a character no square holds").arg(where));
        }
        rows << row;
    }
    return rows;
}

bool isGridSquare(QChar square) {
    return square == u'*' || isSquareLetter(square);
}

bool isShapeSquare(QChar square) {
    return square == u'#' || square == u'.';
}

using StartKey = QPair<int, int>;

// The squares of an entry hold its answer, every one inside the grid.
void checkSpelled(const ClueEntry& entry, Direction direction, const QStringList& rows,
                  const QString& where) {
    if (entry.word.isEmpty())
        refuse(QStringLiteral("%1 has no answer").arg(where));
    for (int k = 0; k < entry.word.size(); ++k) {
        const CellPos pos = CellPos{entry.row, entry.col}.after(direction, k);
        if (pos.row >= rows.size() || pos.col >= rows[0].size())
            refuse(QStringLiteral("%1 runs off the grid").arg(where));
        if (rows[pos.row][pos.col] != entry.word[k])
            refuse(QStringLiteral("%1 is not what its squares spell").arg(where));
    }
}

// One number a numbered square, and one square a number.
void checkNumber(const ClueEntry& entry, QMap<StartKey, int>& numberAt,
                 QHash<int, StartKey>& startOf, const QString& where) {
    const StartKey start{entry.row, entry.col};
    if (numberAt.value(start, entry.number) != entry.number ||
        startOf.value(entry.number, start) != start)
        refuse(QStringLiteral("%1 has a number another square has, or its square has another")
                   .arg(where));
    numberAt.insert(start, entry.number);
    startOf.insert(entry.number, start);
}

KeptGrid gridAt(const QJsonObject& object) {
    const QString where = QStringLiteral("the grid");
    KeptGrid grid;
    grid.rows = rowsAt(object, QStringLiteral("rows"), where, isGridSquare);
    const QJsonArray entries = arrayAt(object, QStringLiteral("entries"), where);
    if (entries.size() > 2 * grid.rows.size() * grid.rows[0].size())
        refuse(QStringLiteral("the grid has more entries than squares"));
    QMap<StartKey, int> numberAt;
    QHash<int, StartKey> startOf;
    QSet<QPair<int, int>> ids;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString at = QStringLiteral("entry %1 of the grid").arg(i + 1);
        const QJsonObject json = objectIn(entries, i, QStringLiteral("entry"));
        const CellPos start = posAt(json, at);
        const Direction direction = directionAt(json, at);
        const ClueEntry entry{
            intAt(json, QStringLiteral("number"), at, 1, kMaxKeptGridSide * kMaxKeptGridSide),
            start.row, start.col, stringAt(json, QStringLiteral("answer"), at, kMaxKeptGridSide),
            stringAt(json, QStringLiteral("clue"), at, kMaxKeptClueLength)};
        checkSpelled(entry, direction, grid.rows, at);
        checkNumber(entry, numberAt, startOf, at);
        const QPair<int, int> id{entry.number, int(direction)};
        if (ids.contains(id))
            refuse(QStringLiteral("%1 is a second %2 %3")
                       .arg(at)
                       .arg(entry.number)
                       .arg(directionName(direction)));
        ids.insert(id);
        (direction == Direction::Across ? grid.numbering.across : grid.numbering.down)
            .append(entry);
    }
    for (auto it = numberAt.cbegin(); it != numberAt.cend(); ++it)
        grid.numbering.cells.append({it.key().first, it.key().second, it.value()});
    return grid;
}

bool isOpenIn(const QStringList& shape, CellPos pos) {
    return pos.row < shape.size() && pos.col < shape[0].size() && shape[pos.row][pos.col] == u'.';
}

QVector<TypedSquare> typedAt(const QJsonObject& object, const QStringList& shape) {
    const QJsonArray array = arrayAt(object, QStringLiteral("typed"), QStringLiteral("the play"));
    QVector<TypedSquare> typed;
    QSet<QPair<int, int>> seen;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString at = QStringLiteral("typed letter %1").arg(i + 1);
        const QJsonObject json = objectIn(array, i, QStringLiteral("typed letter"));
        const CellPos pos = posAt(json, at);
        const QString letter = stringAt(json, QStringLiteral("letter"), at, 1);
        if (letter.size() != 1 || !isSquareLetter(letter[0]))
            refuse(QStringLiteral("%1 is not a letter a square holds").arg(at));
        if (!isOpenIn(shape, pos) || seen.contains({pos.row, pos.col}))
            refuse(QStringLiteral("%1 is not on an open square of its own").arg(at));
        seen.insert({pos.row, pos.col});
        typed.append({pos, letter[0]});
    }
    return typed;
}

QVector<EntryId> foundAt(const QJsonObject& object, const QStringList& shape) {
    const QJsonArray array = arrayAt(object, QStringLiteral("found"), QStringLiteral("the play"));
    if (array.size() > 2 * shape.size() * shape[0].size())
        refuse(QStringLiteral("more words are found than the grid has room for"));
    QVector<EntryId> found;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString at = QStringLiteral("found word %1").arg(i + 1);
        const QJsonObject json = objectIn(array, i, QStringLiteral("found word"));
        const EntryId id{
            intAt(json, QStringLiteral("number"), at, 1, kMaxKeptGridSide * kMaxKeptGridSide),
            directionAt(json, at)};
        if (found.contains(id))
            refuse(QStringLiteral("%1 is found twice").arg(at));
        found.append(id);
    }
    return found;
}

SessionSnapshot playAt(const QJsonObject& object) {
    const QString where = QStringLiteral("the play");
    SessionSnapshot play;
    play.shape = rowsAt(object, QStringLiteral("shape"), where, isShapeSquare);
    play.typed = typedAt(object, play.shape);
    play.found = foundAt(object, play.shape);
    play.cursor =
        posAt(objectAt(object, QStringLiteral("cursor"), where), QStringLiteral("the cursor"));
    if (play.cursor.row >= play.shape.size() || play.cursor.col >= play.shape[0].size())
        refuse(QStringLiteral("the cursor is off the grid"));
    play.direction = directionAt(object, where);
    return play;
}

// The grid holds the answers, which the puzzle file keeps enciphered so that a student
// cannot read them off the disk; the place keeps them the same way. Base64 first, because
// the cipher knows only the 8-bit code page and a clue may hold any letter.
QString encipheredGrid(const KeptGrid& grid) {
    const QByteArray json = QJsonDocument(gridJson(grid)).toJson(QJsonDocument::Compact);
    QString key;
    return encipherText(QString::fromLatin1(json.toBase64()), key);
}

QJsonObject decipheredGrid(const QJsonObject& root) {
    const QJsonValue value = root.value(QStringLiteral("grid"));
    if (!value.isString())
        refuse(QStringLiteral("its grid is not enciphered text"));
    QString plain;
    try {
        QString key;
        plain = decipherText(value.toString(), key);
    } catch (const RuntimeError&) {
        refuse(QStringLiteral("its grid cannot be deciphered"));
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(plain.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        refuse(QStringLiteral("its grid cannot be deciphered"));
    const QJsonDocument document = QJsonDocument::fromJson(*decoded);
    if (!document.isObject())
        refuse(QStringLiteral("its grid is not an object"));
    return document.object();
}

PlaceIdentity puzzleAt(const QJsonObject& object) {
    const QString where = QStringLiteral("the puzzle");
    const QString path = stringAt(object, QStringLiteral("path"), where, 4096);
    if (!path.startsWith(u'/'))
        refuse(QStringLiteral("the path of the puzzle is not an absolute path"));
    const QString hash = stringAt(object, QStringLiteral("content"), where, 64);
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(hash).hasMatch())
        refuse(QStringLiteral("the content of the puzzle is not a SHA-256 hash"));
    return {path, hash.toLatin1()};
}

Place placeAt(const QJsonObject& root) {
    const QString where = QStringLiteral("the file");
    if (root.value(QStringLiteral("format")).toString() != kFormat)
        refuse(QStringLiteral("it is not a place file of this program"));
    const int version = intAt(root, QStringLiteral("version"), where, 1, 1 << 30);
    if (version != kPlaceVersion)
        refuse(QStringLiteral("it is in version %1 of the place format, which this copy does "
                              "not read")
                   .arg(version));
    Place place;
    place.puzzle = puzzleAt(objectAt(root, QStringLiteral("puzzle"), where));
    if (root.contains(QStringLiteral("grid")))
        place.grid = gridAt(decipheredGrid(root));
    place.play = playAt(objectAt(root, QStringLiteral("play"), where));
    if (place.grid) {
        if (std::optional<QString> why = misfitOf(place.play, crosswordOf(*place.grid)))
            refuse(QStringLiteral("what it keeps does not fit its grid: %1").arg(*why));
    }
    return place;
}

} // namespace

QByteArray placeJson(const Place& place) {
    QJsonObject root{
        {"format", kFormat},
        {"version", kPlaceVersion},
        {"puzzle", QJsonObject{{"path", place.puzzle.puzzlePath},
                               {"content", QString::fromLatin1(place.puzzle.contentHash)}}},
        {"play", playJson(place.play)}};
    if (place.grid)
        root.insert("grid", encipheredGrid(*place.grid));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool writePlace(QIODevice& device, const Place& place) {
    const QByteArray bytes = placeJson(place);
    return device.write(bytes) == bytes.size();
}

PlaceRead parsePlace(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("it is not JSON (%1 at byte %2)")
                                  .arg(error.errorString())
                                  .arg(error.offset)};
    if (!document.isObject())
        return {std::nullopt, QStringLiteral("it is not a place file of this program")};
    try {
        return {placeAt(document.object()), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.why};
    }
}

PlaceRead readPlace(QIODevice& device) {
    const QByteArray bytes = device.read(kMaxPlaceBytes + 1);
    if (bytes.size() > kMaxPlaceBytes)
        return {std::nullopt, QStringLiteral("it is larger than %1")
                                  .arg(QLocale::c().formattedDataSize(kMaxPlaceBytes, 0))};
    return parsePlace(bytes);
}

} // namespace quillory
