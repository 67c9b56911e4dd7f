#include "puzzle/GenerationDriver.h"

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

// Blocked cells are dropped before the search, so a word also counts where it runs
// across two runs of letters or sits inside a longer word.
void GenerationDriver::buildPlacedWordList() {
    QStringList found;
    for (int r = 0; r < doc_.puzzle.gridRows; ++r)
        collectWordsIn(lettersOf(doc_, r, Direction::Across), doc_, found);
    for (int c = 0; c < doc_.puzzle.gridCols; ++c)
        collectWordsIn(lettersOf(doc_, c, Direction::Down), doc_, found);
    doc_.puzzle.placedWords = found;
    doc_.puzzle.placedCount = static_cast<qint16>(found.size());
    doc_.puzzle.placedClues = QStringList();
    for (int k = 0; k <= doc_.puzzle.placedCount; ++k)
        doc_.puzzle.placedClues.append(QString());
    for (int j = 0; j < doc_.list.wordCount; ++j) {
        for (int k = 0; k < doc_.puzzle.placedCount; ++k) {
            if (doc_.list.words[j] == doc_.puzzle.placedWords[k])
                doc_.puzzle.placedClues[k] = doc_.list.clues[j];
        }
    }
}

} // namespace quillory
