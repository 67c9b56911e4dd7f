/*
 * Turns the puzzle and its grid into the title, list rows and braille rows that go on paper. For a
 * crossword, outputLists maps the numbers shown on the grid to their squares, and addRows then
 * builds rows and places together, so index i means the same entry in both. A word search gives a
 * plain list without places. The wording of a place is added to a row separately, through
 * entryPlaceWords.
 */
#include "output/OutputContent.h"

#include "puzzle/CrosswordLists.h"

#include <QHash>

namespace quillory {
namespace {

// The clue number a square shows, alone or before a typed letter; 0 for none.
int numberOfSquare(const QString& text) {
    // Only the part before the first blank is read: "12 A" gives 12, while "A" or "*" fails to
    // convert and gives 0.
    bool numeric = false;
    const int number = text.section(u' ', 0, 0).toInt(&numeric);
    return numeric ? number : 0;
}

// Each numbered square's place on the grid as output, by its number.
QHash<int, EntryPlace> numberedSquares(const GridModel& grid, int firstGridCol) {
    // Rows and columns count from 1 after the hidden columns: with firstGridCol 1, the square at r
    // 0, c 4 becomes row 1, column 4. The length stays 0 here, since the grid alone does not tell
    // it; addRows sets it.
    QHash<int, EntryPlace> squares;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = std::max(firstGridCol, 0); c < grid.cols(); ++c) {
            const int number = numberOfSquare(grid.text(r, c));
            if (number > 0)
                squares.insert(number, {r + 1, c - std::max(firstGridCol, 0) + 1, 0});
        }
    }
    return squares;
}

struct ClueLists {
    const QVector<qint16>& numbers;
    const QStringList& words;
    const QStringList& clues;
    Direction direction;
};

void addRows(const ClueLists& d, const QHash<int, EntryPlace>& squares, QStringList& rows,
             QVector<EntryPlace>& places) {
    for (const qint16 number : d.numbers) {
        ClueEntry entry;
        entry.number = number;
        // Words and clues are looked up by clue number, not by position in the numbers list; a
        // number outside the lists gives empty text.
        entry.word = d.words.value(number);
        entry.clue = d.clues.value(number);
        rows.append(clueRowText(entry, d.direction));
        // A number not found on the grid gives a place with row 0. It is still appended, which
        // keeps places in step with rows.
        EntryPlace place = squares.value(number);
        place.length = static_cast<int>(entry.word.size());
        places.append(place);
    }
}

QString cellOfGrid(const QString& text) {
    if (text == QLatin1String("*"))
        return QString(kBlockedSquareCell);
    // The last character decides, so "12 a" gives "A", while "12" or an empty square gives the
    // open cell.
    const QString shown = text.trimmed();
    const QChar last = shown.isEmpty() ? QChar() : shown.back().toUpper();
    return last >= u'A' && last <= u'Z' ? QString(last) : QString(kOpenSquareCell);
}

} // namespace

QString outputTitle(const PuzzleDocument& doc) {
    return doc.category().toUpper();
}

OutputLists outputLists(const PuzzleDocument& doc, const ShownPuzzle& shown,
                        const GridModel& grid) {
    const Puzzle& puzzle = doc.puzzle;
    OutputLists lists;
    if (shown.isCrossword()) {
        lists.crossword = true;
        const QHash<int, EntryPlace> squares = numberedSquares(grid, shown.firstGridCol);
        addRows({puzzle.acrossNumbers, puzzle.acrossWords, puzzle.acrossClues, Direction::Across},
                squares, lists.acrossRows, lists.acrossPlaces);
        addRows({puzzle.downNumbers, puzzle.downWords, puzzle.downClues, Direction::Down}, squares,
                lists.downRows, lists.downPlaces);
        return lists;
    }
    // The smaller number wins: a count of 12 with 10 words takes 10. Clues are cut to the same
    // count.
    const qsizetype count = std::min<qsizetype>(puzzle.placedCount, puzzle.placedWords.size());
    lists.entriesAreClues = shown.view == PuzzleView::WordSearchWithClues;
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

QStringList entryPlaceWords(const EntryPlace& place) {
    if (place.row <= 0)
        return {};
    return {QStringLiteral("(%1 letters,").arg(place.length),
            QStringLiteral("row %1,").arg(place.row), QStringLiteral("column %1)").arg(place.col)};
}

QString placedClueRow(const QString& row, const EntryPlace& place) {
    const QStringList words = entryPlaceWords(place);
    return words.isEmpty() ? row : row + u' ' + words.join(u' ');
}

} // namespace quillory
