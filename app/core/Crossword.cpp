#include "core/Crossword.h"

#include <QSet>

namespace quillory {
namespace {

Entry entryOf(const ClueEntry& clue, Direction direction) {
    Entry entry{clue.number, direction, {}, clue.word, clue.clue};
    for (int k = 0; k < clue.word.size(); ++k)
        entry.cells.append(CellPos{clue.row, clue.col}.after(direction, k));
    return entry;
}

} // namespace

Crossword Crossword::fromLayout(const QVector<QVector<QString>>& cells,
                                const CrosswordNumbering& numbering) {
    Crossword crossword;
    crossword.cells_.resize(cells.size());
    for (int r = 0; r < cells.size(); ++r) {
        for (const QString& text : cells[r]) {
            PuzzleCell cell;
            if (text != QLatin1String("*") && !text.isEmpty()) {
                cell.kind = CellKind::Letter;
                cell.answer = text[0];
            }
            crossword.cells_[r].append(cell);
        }
    }
    for (const NumberedCell& numbered : numbering.cells) {
        PuzzleCell& cell = crossword.cells_[numbered.row][numbered.col];
        cell.kind = CellKind::Numbered;
        cell.number = numbered.number;
    }
    for (const ClueEntry& clue : numbering.across)
        crossword.entries_.append(entryOf(clue, Direction::Across));
    for (const ClueEntry& clue : numbering.down)
        crossword.entries_.append(entryOf(clue, Direction::Down));
    return crossword;
}

std::optional<Entry> Crossword::entryThrough(CellPos pos, Direction direction) const {
    for (const Entry& entry : entries_) {
        if (entry.direction == direction && entry.holds(pos))
            return entry;
    }
    return std::nullopt;
}

std::optional<Entry> Crossword::entryStartingAt(CellPos pos, Direction direction) const {
    for (const Entry& entry : entries_) {
        if (entry.direction == direction && entry.cells.value(0, CellPos{-1, -1}) == pos)
            return entry;
    }
    return std::nullopt;
}

QString Crossword::typedLetters(const Entry& entry) const {
    QString letters;
    for (CellPos pos : entry.cells) {
        const bool typed = contains(pos) && cell(pos).hasTypedLetter();
        letters += typed ? cell(pos).typed : QChar(u' ');
    }
    return letters;
}

int Crossword::wordCount() const {
    QSet<QString> answers;
    for (const Entry& entry : entries_)
        answers.insert(entry.answer);
    return static_cast<int>(answers.size());
}

} // namespace quillory
