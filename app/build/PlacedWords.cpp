#include "build/GenerationDriver.h"

namespace quillory {
namespace {

// Adds every list word that occurs in `run` and is not listed yet, in list order.
void collectWordsIn(const QString& run, const PuzzleDocument& doc, QStringList& found) {
    if (run.isEmpty())
        return;
    for (int k = 0; k < doc.wordCount; ++k) {
        if (run.contains(doc.words[k], Qt::CaseSensitive) && !found.contains(doc.words[k]))
            found.append(doc.words[k]);
    }
}

} // namespace

// Blocked cells are dropped before the search, so a word also counts where it runs
// across two runs of letters or sits inside a longer word.
void GenerationDriver::buildPlacedWordList() {
    QStringList found;
    for (int r = 0; r < doc_.gridRows; ++r) {
        QString run;
        for (int c = 0; c < doc_.gridCols; ++c) {
            if (doc_.gridCells[r][c] != QLatin1String("*"))
                run += doc_.gridCells[r][c];
        }
        collectWordsIn(run, doc_, found);
    }
    for (int c = 0; c < doc_.gridCols; ++c) {
        QString run;
        for (int r = 0; r < doc_.gridRows; ++r) {
            if (doc_.gridCells[r][c] != QLatin1String("*"))
                run += doc_.gridCells[r][c];
        }
        collectWordsIn(run, doc_, found);
    }
    doc_.placedWords = found;
    doc_.placedCount = static_cast<qint16>(found.size());
    doc_.placedClues = QStringList();
    for (int k = 0; k <= doc_.placedCount; ++k)
        doc_.placedClues.append(QString());
    for (int j = 0; j < doc_.wordCount; ++j) {
        for (int k = 0; k < doc_.placedCount; ++k) {
            if (doc_.words[j] == doc_.placedWords[k])
                doc_.placedClues[k] = doc_.clues[j];
        }
    }
}

} // namespace quillory
