#include "output/AnswerKey.h"

namespace quillory {
namespace {

using Marks = QVector<QVector<bool>>;

bool readsAt(const PrintedGrid& grid, const QString& word, int row, int col, bool down) {
    for (int k = 0; k < word.size(); ++k) {
        const int r = down ? row + k : row;
        const int c = down ? col : col + k;
        if (r >= grid.rows() || c >= grid.cols() || grid.square(r, c).letter != QString(word[k]))
            return false;
    }
    return true;
}

// Marks the squares of the first place the word reads across or down.
bool markWord(const PrintedGrid& grid, const QString& word, Marks& marked) {
    if (word.isEmpty())
        return false;
    for (bool down : {false, true}) {
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                if (!readsAt(grid, word, r, c, down))
                    continue;
                for (int k = 0; k < word.size(); ++k)
                    marked[down ? r + k : r][down ? c : c + k] = true;
                return true;
            }
        }
    }
    return false;
}

} // namespace

void showFoundWords(PrintedGrid& grid, const QStringList& foundWords) {
    Marks marked(grid.rows(), QVector<bool>(grid.cols(), false));
    for (const QString& word : foundWords)
        markWord(grid, word, marked);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (marked[r][c])
                grid.squares[r][c].backColor = kFoundWordColour;
        }
    }
}

QString answerKeyTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Answer key") : title + QStringLiteral(" - Answer key");
}

std::optional<QString> missingAnswerKey(const PuzzleDocument& doc) {
    if (!doc.crosswordSource.standardFile || doc.crosswordSource.checkable)
        return std::nullopt;
    return QStringLiteral("This crossword file gives no solution that can be read (it has none, "
                          "or only a scrambled one), so there is no answer key.");
}

void keepWordSearchAnswers(PrintedGrid& grid, const QStringList& placedWords) {
    Marks marked(grid.rows(), QVector<bool>(grid.cols(), false));
    for (const QString& word : placedWords)
        markWord(grid, word, marked);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (!marked[r][c])
                grid.squares[r][c].letter.clear();
        }
    }
}

} // namespace quillory
