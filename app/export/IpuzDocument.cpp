#include "export/IpuzDocument.h"

#include "output/PrintedGrid.h"

#include <QJsonArray>
#include <QSet>

namespace quillory {
namespace {

const QString kBlock = QStringLiteral("#");

QJsonValue puzzleCell(const PuzzleCell& cell) {
    if (cell.isBlocked())
        return kBlock;
    return cell.kind == CellKind::Numbered ? cell.number : 0;
}

QJsonValue solutionCell(const PuzzleCell& cell) {
    if (cell.isBlocked())
        return kBlock;
    return cell.answer.isLetter() ? QJsonValue(QString(cell.answer)) : QJsonValue();
}

// One clue per number, in list order.
QJsonArray clueList(const Crossword& crossword, Direction direction) {
    QJsonArray list;
    QSet<int> given;
    for (const Entry& entry : crossword.entries()) {
        if (entry.direction != direction || entry.cells.isEmpty() || given.contains(entry.number))
            continue;
        given.insert(entry.number);
        list.append(QJsonArray{entry.number, ipuzText(entry.clue)});
    }
    return list;
}

// The squares of `area`, row by row, and their solution unless it is left out.
QJsonObject ipuzGrid(const Crossword& crossword, const QRect& area, bool withSolution) {
    QJsonArray cells;
    QJsonArray solution;
    for (int r = area.top(); r <= area.bottom(); ++r) {
        QJsonArray cellRow;
        QJsonArray solutionRow;
        for (int c = area.left(); c <= area.right(); ++c) {
            cellRow.append(puzzleCell(crossword.cell({r, c})));
            solutionRow.append(solutionCell(crossword.cell({r, c})));
        }
        cells.append(cellRow);
        solution.append(solutionRow);
    }
    QJsonObject document{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"), QJsonArray{QStringLiteral("http://ipuz.org/crossword#1")}},
        {QStringLiteral("origin"), QStringLiteral("Quillory")},
        {QStringLiteral("dimensions"), QJsonObject{{QStringLiteral("width"), area.width()},
                                                   {QStringLiteral("height"), area.height()}}},
        {QStringLiteral("block"), kBlock},
        {QStringLiteral("empty"), 0},
        {QStringLiteral("puzzle"), cells},
        {QStringLiteral("clues"),
         QJsonObject{{QStringLiteral("Across"), clueList(crossword, Direction::Across)},
                     {QStringLiteral("Down"), clueList(crossword, Direction::Down)}}},
    };
    if (withSolution)
        document.insert(QStringLiteral("solution"), solution);
    return document;
}

void insertText(QJsonObject& document, const char* field, const QString& text) {
    if (!text.isEmpty())
        document.insert(QLatin1String(field), ipuzText(text));
}

} // namespace

QJsonObject ipuzCrossword(const QString& title, const Crossword& crossword) {
    QJsonObject document = ipuzGrid(crossword, openArea(crossword), true);
    insertText(document, "title", title);
    return document;
}

QJsonObject ipuzCrossword(const PuzzleDocument::CrosswordSource& source,
                          const Crossword& crossword) {
    const QRect whole(0, 0, crossword.cols(), crossword.rows());
    QJsonObject document = ipuzGrid(crossword, whole, source.checkable);
    insertText(document, "title", source.title);
    insertText(document, "author", source.author);
    insertText(document, "copyright", source.copyright);
    insertText(document, "notes", source.notes);
    return document;
}

QString ipuzText(const QString& text) {
    QString written;
    written.reserve(text.size());
    for (QChar ch : text) {
        if (ch == u'&')
            written += QStringLiteral("&amp;");
        else if (ch == u'<')
            written += QStringLiteral("&lt;");
        else if (ch == u'>')
            written += QStringLiteral("&gt;");
        else
            written += ch;
    }
    return written;
}

} // namespace quillory
