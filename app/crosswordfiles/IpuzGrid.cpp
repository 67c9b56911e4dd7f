#include "crosswordfiles/IpuzGrid.h"

#include "crosswordfiles/IpuzText.h"

#include <QJsonArray>

namespace quillory {
namespace {

constexpr int kLargestNumber = 100000;

CrosswordFileRead malformed(const QString& reason) {
    return CrosswordFileRead::refused(CrosswordRefusal::Malformed, reason);
}

// The file's value for blocked or empty squares, with the format's default.
QString valueOr(const QJsonObject& root, const char* key, const QString& fallback) {
    return labelOf(root.value(QLatin1String(key))).value_or(fallback);
}

bool isBarred(const QJsonValue& style, const QJsonObject& styles) {
    const QJsonValue definition = style.isString() ? styles.value(style.toString()) : style;
    return !definition.toObject().value(QLatin1String("barred")).toString().isEmpty();
}

// The values of one square of `puzzle`.
struct SquareRules {
    QString block;
    QString empty;
    QJsonObject styles;
};

std::optional<CrosswordFileRead> readPuzzleSquare(QJsonValue value, const SquareRules& rules,
                                                  CellPos pos, DraftSquare& square) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (isBarred(object.value(QLatin1String("style")), rules.styles))
            return CrosswordFileRead::refused(
                CrosswordRefusal::Barred,
                QStringLiteral("Barred crosswords cannot be played yet: the square at %1 "
                               "has bars on its sides.")
                    .arg(squareName(pos)));
        value = object.contains(QLatin1String("cell")) ? object.value(QLatin1String("cell"))
                                                       : QJsonValue(rules.empty);
    }
    if (value.isNull())
        return std::nullopt; // a square left out of the shape: blocked
    const std::optional<QString> label = labelOf(value);
    if (label == rules.block)
        return std::nullopt;
    square.open = true;
    if (label == rules.empty)
        return std::nullopt;
    bool isNumber = false;
    const int number = label ? label->toInt(&isNumber) : 0;
    if (!isNumber || number < 0 || number > kLargestNumber)
        return CrosswordFileRead::refused(
            CrosswordRefusal::Unsupported,
            QStringLiteral("The square at %1 is labelled \u201c%2\u201d instead of numbered.")
                .arg(squareName(pos), label.value_or(QStringLiteral("?"))));
    square.number = number;
    return std::nullopt;
}

std::optional<CrosswordFileRead> readSolutionSquare(QJsonValue value, const QString& block,
                                                    CellPos pos, DraftSquare& square) {
    if (value.isObject())
        value = value.toObject().value(QLatin1String("value"));
    if (value.isArray())
        return CrosswordFileRead::refused(
            CrosswordRefusal::Unsupported,
            QStringLiteral("The square at %1 accepts more than one answer, which cannot be "
                           "played yet.")
                .arg(squareName(pos)));
    const std::optional<QString> letters = labelOf(value);
    if (square.open && letters && *letters != block)
        square.solution = letters->trimmed();
    return std::nullopt;
}

// The rows of a grid field, each as wide as the dimensions say; nothing where not.
std::optional<QJsonArray> rowsOf(const QJsonValue& field, int rows, int cols) {
    const QJsonArray array = field.toArray();
    if (!field.isArray() || array.size() != rows)
        return std::nullopt;
    for (const QJsonValue& row : array) {
        if (!row.isArray() || row.toArray().size() != cols)
            return std::nullopt;
    }
    return array;
}

std::optional<CrosswordFileRead> readDimensions(const QJsonObject& root, int& rows, int& cols) {
    const QJsonObject dimensions = root.value(QLatin1String("dimensions")).toObject();
    bool wide = false;
    bool tall = false;
    cols = labelOf(dimensions.value(QLatin1String("width"))).value_or(QString()).toInt(&wide);
    rows = labelOf(dimensions.value(QLatin1String("height"))).value_or(QString()).toInt(&tall);
    if (!wide || !tall)
        return malformed(QStringLiteral("The ipuz file does not give the grid's dimensions."));
    if (rows <= 0 || cols <= 0)
        return CrosswordFileRead::refused(CrosswordRefusal::EmptyGrid,
                                          QStringLiteral("The crossword's grid has no squares."));
    if (rows > kMaxCrosswordSide || cols > kMaxCrosswordSide)
        return CrosswordFileRead::refused(
            CrosswordRefusal::GridTooLarge,
            QStringLiteral("The grid is %1 by %2 squares; at most %3 by %3 can be played.")
                .arg(cols)
                .arg(rows)
                .arg(kMaxCrosswordSide));
    return std::nullopt;
}

} // namespace

std::optional<CrosswordFileRead> readIpuzGrid(const QJsonObject& root,
                                              std::optional<GridDraft>& grid, bool& solutionGiven) {
    int rows = 0;
    int cols = 0;
    if (std::optional<CrosswordFileRead> refusal = readDimensions(root, rows, cols))
        return refusal;
    const std::optional<QJsonArray> puzzle =
        rowsOf(root.value(QLatin1String("puzzle")), rows, cols);
    if (!puzzle)
        return malformed(QStringLiteral("The ipuz file's puzzle grid is not the %1 by %2 "
                                        "squares its dimensions give.")
                             .arg(cols)
                             .arg(rows));
    const QJsonValue solutionField = root.value(QLatin1String("solution"));
    solutionGiven = !solutionField.isUndefined() && !solutionField.isNull();
    const std::optional<QJsonArray> solution = rowsOf(solutionField, rows, cols);
    if (solutionGiven && !solution)
        return malformed(QStringLiteral("The ipuz file's solution is not the %1 by %2 "
                                        "squares its dimensions give.")
                             .arg(cols)
                             .arg(rows));
    const SquareRules rules{valueOr(root, "block", QStringLiteral("#")),
                            valueOr(root, "empty", QStringLiteral("0")),
                            root.value(QLatin1String("styles")).toObject()};
    grid.emplace(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            DraftSquare& square = grid->at({r, c});
            std::optional<CrosswordFileRead> refusal =
                readPuzzleSquare((*puzzle)[r].toArray()[c], rules, {r, c}, square);
            if (!refusal && solution)
                refusal =
                    readSolutionSquare((*solution)[r].toArray()[c], rules.block, {r, c}, square);
            if (refusal)
                return refusal;
        }
    }
    return std::nullopt;
}

} // namespace quillory
