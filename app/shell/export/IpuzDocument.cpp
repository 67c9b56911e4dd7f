#include "shell/export/IpuzDocument.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace quillory {
namespace {

const QString kBlock = QStringLiteral("#");

int squareNumber(const QString& text) {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)(?: \\S)?$"));
    const QRegularExpressionMatch match = numbered.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QJsonValue puzzleCell(const QString& text) {
    if (text == QLatin1String("*"))
        return kBlock;
    return squareNumber(text);
}

QJsonValue solutionCell(const QString& text) {
    if (text == QLatin1String("*"))
        return kBlock;
    const QString shown = text.trimmed();
    return shown.isEmpty() || !shown.back().isLetter() ? QJsonValue()
                                                       : QJsonValue(QString(shown.back()));
}

// One clue per number. Where a shorter word starts a longer one down from the same
// square, the number's answer and clue are the longer word's, the one its squares spell.
QJsonArray clueList(const QVector<qint16>& numbers, const QStringList& words,
                    const QStringList& clues) {
    QJsonArray list;
    QSet<int> given;
    for (const qint16 number : numbers) {
        if (given.contains(number) || words.value(number).isEmpty())
            continue;
        given.insert(number);
        list.append(QJsonArray{number, clues.value(number)});
    }
    return list;
}

} // namespace

QJsonObject ipuzCrossword(const QString& title, const Puzzle& puzzle, const GridModel& grid,
                          const GridModel& answers, int firstGridCol) {
    QJsonArray cells;
    QJsonArray solution;
    for (int r = 0; r < grid.rows(); ++r) {
        QJsonArray cellRow;
        QJsonArray solutionRow;
        for (int c = firstGridCol; c < grid.cols(); ++c) {
            cellRow.append(puzzleCell(grid.text(r, c)));
            solutionRow.append(solutionCell(answers.text(r, c)));
        }
        cells.append(cellRow);
        solution.append(solutionRow);
    }
    QJsonObject document{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"), QJsonArray{QStringLiteral("http://ipuz.org/crossword#1")}},
        {QStringLiteral("origin"), QStringLiteral("Quillory")},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), grid.cols() - firstGridCol},
                     {QStringLiteral("height"), grid.rows()}}},
        {QStringLiteral("block"), kBlock},
        {QStringLiteral("empty"), 0},
        {QStringLiteral("puzzle"), cells},
        {QStringLiteral("solution"), solution},
        {QStringLiteral("clues"),
         QJsonObject{{QStringLiteral("Across"),
                      clueList(puzzle.acrossNumbers, puzzle.acrossWords, puzzle.acrossClues)},
                     {QStringLiteral("Down"),
                      clueList(puzzle.downNumbers, puzzle.downWords, puzzle.downClues)}}},
    };
    if (!title.isEmpty())
        document.insert(QStringLiteral("title"), title);
    return document;
}

} // namespace quillory
