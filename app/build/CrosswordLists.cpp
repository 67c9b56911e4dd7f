#include "build/CrosswordLists.h"

namespace quillory {
namespace {

// Per-number arrays grow to the highest number given; numbers without an entry in that
// direction stay empty.
void setAt(QStringList& list, int number, const QString& text) {
    while (list.size() <= number)
        list.append(QString());
    list[number] = text;
}

struct Direction {
    QStringList& words;
    QStringList& clues;
    QVector<qint16>& numbers;
    QStringList& displayAnswers;
};

void store(Direction direction, const QVector<ClueEntry>& entries) {
    direction.words = QStringList{QString()};
    direction.clues = QStringList{QString()};
    direction.numbers.clear();
    direction.displayAnswers = QStringList{QString()};
    for (const ClueEntry& entry : entries) {
        // A shorter word beginning a longer one down from the same cell has a row of its
        // own, but the number's answer is the longer word, the one its cells spell.
        if (direction.words.value(entry.number).isEmpty()) {
            setAt(direction.words, entry.number, entry.word);
            setAt(direction.clues, entry.number, entry.clue);
        }
        direction.numbers.append(static_cast<qint16>(entry.number));
        direction.displayAnswers.append(entry.word);
    }
}

} // namespace

QString clueRowText(const ClueEntry& entry, bool across) {
    return QString::number(entry.number) +
           (across ? QStringLiteral(". ACROSS: ") : QStringLiteral(". DOWN: ")) + entry.clue;
}

void storeCrosswordLists(Puzzle& puzzle, const CrosswordNumbering& numbering) {
    store(
        {puzzle.acrossWords, puzzle.acrossClues, puzzle.acrossNumbers, puzzle.acrossDisplayAnswers},
        numbering.across);
    store({puzzle.downWords, puzzle.downClues, puzzle.downNumbers, puzzle.downDisplayAnswers},
          numbering.down);
}

} // namespace quillory
