#include "output/OutputContent.h"

#include "puzzle/CrosswordLists.h"

namespace quillory {
namespace {

// Where an entry is on the open area, counted from 1; row 0 for an entry with no square
// there.
EntryPlace placeOf(const Entry& entry, const QRect& area) {
    EntryPlace place;
    // The squares, not the answer: a crossword file without a solution has no answers.
    place.length = static_cast<int>(entry.cells.size());
    if (entry.cells.isEmpty())
        return place;
    const CellPos first = entry.cells.first();
    if (!area.contains(first.col, first.row))
        return place;
    place.row = first.row - area.top() + 1;
    place.col = first.col - area.left() + 1;
    return place;
}

void addRow(const Entry& entry, const QRect& area, QStringList& rows, QVector<EntryPlace>& places) {
    ClueEntry row;
    row.number = entry.number;
    row.word = entry.answer;
    row.clue = entry.clue;
    rows.append(clueRowText(row, entry.direction));
    places.append(placeOf(entry, area));
}

QString cellOfGrid(const PrintedSquare& square) {
    if (square.blocked)
        return QString(kBlockedSquareCell);
    const QString shown = square.letter.trimmed();
    const QChar last = shown.isEmpty() ? QChar() : shown.back().toUpper();
    return last >= u'A' && last <= u'Z' ? QString(last) : QString(kOpenSquareCell);
}

} // namespace

QString outputTitle(const PuzzleDocument& doc) {
    const QString title = doc.crosswordSource.title.simplified();
    if (doc.crosswordSource.standardFile && !title.isEmpty())
        return title;
    return doc.category().toUpper();
}

QStringList outputByline(const PuzzleDocument& doc) {
    QStringList lines;
    if (!doc.crosswordSource.standardFile)
        return lines;
    for (const QString& line : {doc.crosswordSource.author, doc.crosswordSource.copyright}) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

OutputLists outputLists(const PuzzleDocument& doc, const ShownPuzzle& shown) {
    const Puzzle& puzzle = doc.puzzle;
    OutputLists lists;
    lists.byline = outputByline(doc);
    if (shown.isCrossword()) {
        lists.crossword = true;
        const QRect area = openArea(puzzle.crossword);
        for (const Entry& entry : puzzle.crossword.entries()) {
            if (entry.direction == Direction::Across)
                addRow(entry, area, lists.acrossRows, lists.acrossPlaces);
            else
                addRow(entry, area, lists.downRows, lists.downPlaces);
        }
        return lists;
    }
    const qsizetype count = std::min<qsizetype>(puzzle.placedCount, puzzle.placedWords.size());
    lists.entriesAreClues = shown.view == PuzzleView::WordSearchWithClues;
    const QStringList& source = lists.entriesAreClues ? puzzle.placedClues : puzzle.placedWords;
    lists.entries = source.mid(0, count);
    return lists;
}

QStringList brailleGridRows(const PrintedGrid& grid) {
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QString row;
        for (int c = 0; c < grid.cols(); ++c)
            row += cellOfGrid(grid.square(r, c));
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
