#include "puzzle/PuzzleBuild.h"

#include "core/Entry.h"

namespace quillory {
namespace {

// Adds every list word that occurs in `run` and is not listed yet, in list order.
void collectWordsIn(const QString& run, const PuzzleDocument& doc, QStringList& found) {
    if (run.isEmpty())
        return;
    for (int k = 0; k < doc.list.wordCount; ++k) {
        if (run.contains(doc.list.words[k], Qt::CaseSensitive) &&
            !found.contains(doc.list.words[k]))
            found.append(doc.list.words[k]);
    }
}

// The letters of one row (Across) or one column (Down), blocked cells left out.
QString lettersOf(const PuzzleDocument& doc, int line, Direction direction) {
    const bool down = direction == Direction::Down;
    const int length = down ? doc.puzzle.gridRows : doc.puzzle.gridCols;
    const CellPos first = down ? CellPos{0, line} : CellPos{line, 0};
    QString run;
    for (int i = 0; i < length; ++i) {
        const CellPos pos = first.after(direction, i);
        const QString& cell = doc.puzzle.gridCells[pos.row][pos.col];
        if (cell != QLatin1String("*"))
            run += cell;
    }
    return run;
}

} // namespace

void findPlacedWords(PuzzleDocument& doc) {
    QStringList found;
    for (int r = 0; r < doc.puzzle.gridRows; ++r)
        collectWordsIn(lettersOf(doc, r, Direction::Across), doc, found);
    for (int c = 0; c < doc.puzzle.gridCols; ++c)
        collectWordsIn(lettersOf(doc, c, Direction::Down), doc, found);
    doc.puzzle.placedWords = found;
    doc.puzzle.placedCount = static_cast<qint16>(found.size());
    doc.puzzle.placedClues = QStringList();
    for (int k = 0; k <= doc.puzzle.placedCount; ++k)
        doc.puzzle.placedClues.append(QString());
    for (int j = 0; j < doc.list.wordCount; ++j) {
        for (int k = 0; k < doc.puzzle.placedCount; ++k) {
            if (doc.list.words[j] == doc.puzzle.placedWords[k])
                doc.puzzle.placedClues[k] = doc.list.clues[j];
        }
    }
}

} // namespace quillory
