#include "puzzle/CrosswordLists.h"

#include <algorithm>

namespace quillory {
namespace {

// Per-number arrays grow to the highest number given; numbers without an entry in that
// direction stay empty.
void setAt(QStringList& list, int number, const QString& text) {
    while (list.size() <= number)
        list.append(QString());
    list[number] = text;
}

struct DirectionLists {
    QStringList& words;
    QStringList& clues;
    QVector<qint16>& numbers;
    QStringList& displayAnswers;
};

void store(DirectionLists lists, const QVector<ClueEntry>& entries) {
    lists.words = QStringList{QString()};
    lists.clues = QStringList{QString()};
    lists.numbers.clear();
    lists.displayAnswers = QStringList{QString()};
    for (const ClueEntry& entry : entries) {
        setAt(lists.words, entry.number, entry.word);
        setAt(lists.clues, entry.number, entry.clue);
        lists.numbers.append(static_cast<qint16>(entry.number));
        lists.displayAnswers.append(entry.word);
    }
}

} // namespace

const QStringList& entryAnswers(const Puzzle& puzzle, Direction direction) {
    return direction == Direction::Down ? puzzle.downWords : puzzle.acrossWords;
}

const QStringList& entryClues(const Puzzle& puzzle, Direction direction) {
    return direction == Direction::Down ? puzzle.downClues : puzzle.acrossClues;
}

const QVector<qint16>& entryNumbers(const Puzzle& puzzle, Direction direction) {
    return direction == Direction::Down ? puzzle.downNumbers : puzzle.acrossNumbers;
}

QString clueRowText(const ClueEntry& entry, Direction direction) {
    return QString::number(entry.number) +
           (direction == Direction::Across ? QStringLiteral(". ACROSS: ")
                                           : QStringLiteral(". DOWN: ")) +
           entry.clue;
}

void storeCrosswordLists(Puzzle& puzzle, const CrosswordNumbering& numbering) {
    store(
        {puzzle.acrossWords, puzzle.acrossClues, puzzle.acrossNumbers, puzzle.acrossDisplayAnswers},
        numbering.across);
    store({puzzle.downWords, puzzle.downClues, puzzle.downNumbers, puzzle.downDisplayAnswers},
          numbering.down);
}

void keepNumberedWords(Puzzle& puzzle, const CrosswordNumbering& numbering) {
    QStringList words;
    QStringList clues;
    for (qsizetype i = 0; i < puzzle.placedWords.size(); ++i) {
        const QString& word = puzzle.placedWords[i];
        const auto hasRow = [&word](const ClueEntry& entry) { return entry.word == word; };
        if (std::any_of(numbering.across.begin(), numbering.across.end(), hasRow) ||
            std::any_of(numbering.down.begin(), numbering.down.end(), hasRow)) {
            words.append(word);
            clues.append(puzzle.placedClues.value(i));
        }
    }
    puzzle.placedWords = words;
    // One slot past the last, as the placed words are read.
    clues.append(QString());
    puzzle.placedClues = clues;
    puzzle.placedCount = static_cast<qint16>(words.size());
}

} // namespace quillory
