#include "play/EntryPattern.h"

#include "document/PuzzleDocument.h"

namespace quillory {
namespace {

QString clueText(const QString& clue) {
    const QString trimmed = clue.trimmed();
    return trimmed == kNoClue ? QString() : trimmed;
}

} // namespace

std::optional<EntryPattern> entryPatternThrough(const Crossword& crossword, CellPos pos,
                                                Direction direction) {
    if (!crossword.contains(pos) || crossword.cell(pos).isBlocked())
        return std::nullopt;
    const std::optional<Entry> entry = crossword.entryThrough(pos, direction);
    if (!entry)
        return std::nullopt;
    return EntryPattern{entry->number, direction, clueText(entry->clue),
                        crossword.typedLetters(*entry)};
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

QString patternAt(const Crossword& crossword, CellPos pos, Direction direction) {
    std::optional<EntryPattern> entry = entryPatternThrough(crossword, pos, direction);
    if (!entry)
        entry = entryPatternThrough(crossword, pos, crossing(direction));
    return entry ? patternText(*entry) : kNotInAWord;
}

QString crossingAt(const Crossword& crossword, CellPos pos, Direction direction) {
    const bool current = entryPatternThrough(crossword, pos, direction).has_value();
    if (!current && !entryPatternThrough(crossword, pos, crossing(direction)))
        return kNotInAWord;
    // The crossing runs the other way from the entry the pattern key would say.
    const std::optional<EntryPattern> other =
        current ? entryPatternThrough(crossword, pos, crossing(direction)) : std::nullopt;
    return other ? QStringLiteral("Crossing: ") + patternText(*other) : kNoCrossing;
}

} // namespace quillory
