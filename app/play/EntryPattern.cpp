#include "play/EntryPattern.h"

#include "document/PuzzleDocument.h"
#include "play/CellTexts.h"

namespace quillory {
namespace {

QString cellAt(const PatternSource& source, int row, int col) {
    if (row < 0 || col < source.firstCol || row >= source.cells.size())
        return {};
    return source.cells[row].value(col);
}

bool isLetterSquare(const QString& text) {
    return !text.isEmpty() && !isBlockedCell(text);
}

// The clue number a square shows, if it shows one.
std::optional<int> squareNumber(const QString& text) {
    const QString number = cellNumber(text);
    if (!isBareNumber(number))
        return std::nullopt;
    return number.toInt();
}

QChar letterOf(const QString& text) {
    return holdsTypedLetter(text) ? text.back().toUpper() : QChar(u' ');
}

QString clueText(const QString& clue) {
    const QString trimmed = clue.trimmed();
    return trimmed == kNoClue ? QString() : trimmed;
}

} // namespace

// Walks back from the square to the first square of its run; the nearest numbered square
// whose answer in this direction reaches the square starts the entry. Two answers can
// touch end to end, so the run alone does not tell where an entry starts.
std::optional<EntryPattern> entryThrough(const PatternSource& source, int row, int col,
                                         Direction direction) {
    if (!isLetterSquare(cellAt(source, row, col)))
        return std::nullopt;
    const QStringList& words = source.words(direction);
    for (int back = 0;; ++back) {
        const CellPos start = CellPos{row, col}.after(direction, -back);
        const QString text = cellAt(source, start.row, start.col);
        if (!isLetterSquare(text))
            return std::nullopt;
        const std::optional<int> number = squareNumber(text);
        const QString answer = number ? words.value(*number) : QString();
        if (answer.size() > back) {
            EntryPattern entry{
                *number, direction, clueText(source.clues(direction).value(*number)), {}};
            for (int k = 0; k < answer.size(); ++k) {
                const CellPos pos = start.after(direction, k);
                entry.letters += letterOf(cellAt(source, pos.row, pos.col));
            }
            return entry;
        }
    }
}

QString patternText(const EntryPattern& entry) {
    QStringList parts{QString::number(entry.number) + (entry.direction == Direction::Down
                                                           ? QStringLiteral(" down")
                                                           : QStringLiteral(" across"))};
    if (!entry.clue.isEmpty())
        parts << entry.clue;
    QStringList squares;
    for (QChar letter : entry.letters)
        squares << (letter == u' ' ? QStringLiteral("blank") : QString(letter));
    const qsizetype length = entry.letters.size();
    parts << QString::number(length) +
                 (length == 1 ? QStringLiteral(" letter: ") : QStringLiteral(" letters: ")) +
                 squares.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(", "));
}

QString patternAt(const PatternSource& source, int row, int col, Direction direction) {
    std::optional<EntryPattern> entry = entryThrough(source, row, col, direction);
    if (!entry)
        entry = entryThrough(source, row, col, crossing(direction));
    return entry ? patternText(*entry) : kNotInAWord;
}

QString crossingAt(const PatternSource& source, int row, int col, Direction direction) {
    const bool current = entryThrough(source, row, col, direction).has_value();
    if (!current && !entryThrough(source, row, col, crossing(direction)))
        return kNotInAWord;
    // The crossing runs the other way from the entry the pattern key would say.
    const std::optional<EntryPattern> other =
        current ? entryThrough(source, row, col, crossing(direction)) : std::nullopt;
    return other ? QStringLiteral("Crossing: ") + patternText(*other) : kNoCrossing;
}

} // namespace quillory
