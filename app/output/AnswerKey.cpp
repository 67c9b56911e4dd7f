#include "output/AnswerKey.h"

#include <QRegularExpression>

namespace quillory {
namespace {

// The clue number a square shows: "3" and "3 C" both give 3.
int squareNumber(const QString& text) {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)(?: \\S)?$"));
    const QRegularExpressionMatch match = numbered.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool findNumber(const GridModel& grid, int number, int firstGridCol, int& row, int& col) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = firstGridCol; c < grid.cols(); ++c) {
            if (squareNumber(grid.text(r, c)) == number) {
                row = r;
                col = c;
                return true;
            }
        }
    }
    return false;
}

void writeEntry(GridModel& grid, int row, int col, bool down, const QString& word) {
    for (int k = 0; k < word.size(); ++k) {
        const int r = down ? row + k : row;
        const int c = down ? col : col + k;
        if (r >= grid.rows() || c >= grid.cols())
            return;
        const QString text = grid.text(r, c);
        if (text == QLatin1String("*"))
            return;
        const int number = squareNumber(text);
        grid.setText(r, c,
                     number > 0 ? QString::number(number) + u' ' + word[k] : QString(word[k]));
    }
}

void fillDirection(GridModel& grid, const QVector<qint16>& numbers, const QStringList& answers,
                   bool down, int firstGridCol) {
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        int row = 0;
        int col = 0;
        if (findNumber(grid, numbers[i], firstGridCol, row, col))
            writeEntry(grid, row, col, down, answers.value(i + 1));
    }
}

// Marks the squares of the first place the word reads across or down.
bool markWord(const GridModel& grid, const QString& word, int firstGridCol,
              QVector<QVector<bool>>& marked) {
    for (bool down : {false, true}) {
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = firstGridCol; c < grid.cols(); ++c) {
                int k = 0;
                while (k < word.size()) {
                    const int rr = down ? r + k : r;
                    const int cc = down ? c : c + k;
                    if (rr >= grid.rows() || cc >= grid.cols() ||
                        grid.text(rr, cc) != QString(word[k]))
                        break;
                    ++k;
                }
                if (k < word.size() || word.isEmpty())
                    continue;
                for (k = 0; k < word.size(); ++k)
                    marked[down ? r + k : r][down ? c : c + k] = true;
                return true;
            }
        }
    }
    return false;
}

} // namespace

QString answerKeyTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Answer key") : title + QStringLiteral(" - Answer key");
}

void copyGrid(const GridModel& from, GridModel& to) {
    to.beginBulkUpdate();
    to.clear();
    to.setRows(from.rows());
    to.setCols(from.cols());
    to.setForeColor(from.foreColor());
    to.setBackColor(from.backColor());
    for (int r = 0; r < from.rows(); ++r) {
        to.setRowHeight(r, from.rowHeight(r));
        for (int c = 0; c < from.cols(); ++c)
            to.setCell(r, c, from.cell(r, c));
    }
    for (int c = 0; c < from.cols(); ++c)
        to.setColWidth(c, from.colWidth(c));
    to.endBulkUpdate();
}

void fillCrosswordAnswers(GridModel& grid, const Puzzle& puzzle, int firstGridCol) {
    fillDirection(grid, puzzle.acrossNumbers, puzzle.acrossDisplayAnswers, false, firstGridCol);
    fillDirection(grid, puzzle.downNumbers, puzzle.downDisplayAnswers, true, firstGridCol);
}

void keepWordSearchAnswers(GridModel& grid, const QStringList& placedWords, int firstGridCol) {
    QVector<QVector<bool>> marked(grid.rows(), QVector<bool>(grid.cols(), false));
    for (const QString& word : placedWords)
        markWord(grid, word, firstGridCol, marked);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = firstGridCol; c < grid.cols(); ++c) {
            if (!marked[r][c])
                grid.setText(r, c, QStringLiteral(" "));
        }
    }
}

} // namespace quillory
