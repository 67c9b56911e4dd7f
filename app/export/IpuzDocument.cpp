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
        if (entry.direction != direction || entry.answer.isEmpty() || given.contains(entry.number))
            continue;
        given.insert(entry.number);
        list.append(QJsonArray{entry.number, entry.clue});
    }
    return list;
}

} // namespace

QJsonObject ipuzCrossword(const QString& title, const Crossword& crossword) {
    const QRect area = openArea(crossword);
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
        {QStringLiteral("solution"), solution},
        {QStringLiteral("clues"),
         QJsonObject{{QStringLiteral("Across"), clueList(crossword, Direction::Across)},
                     {QStringLiteral("Down"), clueList(crossword, Direction::Down)}}},
    };
    if (!title.isEmpty())
        document.insert(QStringLiteral("title"), title);
    return document;
}

} // namespace quillory
