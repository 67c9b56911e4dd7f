#include "output/OutputContent.h"

#include "build/CrosswordLists.h"

namespace quillory {
namespace {

QString clueOfPlacedWord(const Puzzle& puzzle, const QString& word) {
    const qsizetype index = puzzle.placedWords.indexOf(word);
    return index < 0 ? QString() : puzzle.placedClues.value(index);
}

// A number's arrays hold one answer; a shorter word that begins a longer one down from the
// same cell has a row of its own, whose clue is found by its word.
QStringList clueRows(const Puzzle& puzzle, const QVector<qint16>& numbers, const QStringList& words,
                     const QStringList& clues, const QStringList& displayAnswers, bool across) {
    QStringList rows;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        ClueEntry entry;
        entry.number = numbers[i];
        entry.word = displayAnswers.value(i + 1);
        entry.clue = words.value(entry.number) == entry.word ? clues.value(entry.number)
                                                             : clueOfPlacedWord(puzzle, entry.word);
        rows.append(clueRowText(entry, across));
    }
    return rows;
}

QString cellOfGrid(const QString& text) {
    if (text == QLatin1String("*"))
        return QStringLiteral("=");
    const QString shown = text.trimmed();
    if (shown.isEmpty())
        return QStringLiteral(" ");
    const QChar last = shown.back().toUpper();
    return last >= u'A' && last <= u'Z' ? QString(last) : QStringLiteral(" ");
}

} // namespace

QString outputTitle(const PuzzleDocument& doc) {
    return doc.category().toUpper();
}

OutputLists outputLists(const PuzzleDocument& doc, const ProgramState& state) {
    const Puzzle& puzzle = doc.puzzle;
    OutputLists lists;
    if (state.crosswordShown) {
        lists.crossword = true;
        lists.acrossRows = clueRows(puzzle, puzzle.acrossNumbers, puzzle.acrossWords,
                                    puzzle.acrossClues, puzzle.acrossDisplayAnswers, true);
        lists.downRows = clueRows(puzzle, puzzle.downNumbers, puzzle.downWords, puzzle.downClues,
                                  puzzle.downDisplayAnswers, false);
        return lists;
    }
    const qsizetype count = std::min<qsizetype>(puzzle.placedCount, puzzle.placedWords.size());
    lists.entriesAreClues = state.wordSearchCluesShown;
    const QStringList& source = lists.entriesAreClues ? puzzle.placedClues : puzzle.placedWords;
    lists.entries = source.mid(0, count);
    return lists;
}

QStringList brailleGridRows(const GridModel& grid, int firstGridCol) {
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QString row;
        for (int c = std::max(firstGridCol, 0); c < grid.cols(); ++c)
            row += cellOfGrid(grid.text(r, c));
        rows.append(row);
    }
    return rows;
}

} // namespace quillory
