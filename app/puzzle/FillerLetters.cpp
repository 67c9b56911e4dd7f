#include "puzzle/FillerLetters.h"

#include "puzzle/CellSize.h"

#include <algorithm>
#include <array>

namespace quillory {
namespace {

// How many more draws of Q, X and Z this fill accepts.
struct RareLetterBudget {
    std::array<int, 3> left{2, 2, 2};

    // Every draw of a rare letter uses up its budget, whether or not it lands in a cell.
    bool accept(QChar letter) {
        static constexpr char16_t rare[] = {u'Q', u'X', u'Z'};
        for (int i = 0; i < 3; ++i) {
            if (letter == QChar(rare[i]))
                return --left[i] >= 0;
        }
        return true;
    }
};

QChar drawLetter(std::mt19937& random, RareLetterBudget& budget) {
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    while (true) {
        const QChar letter(static_cast<char16_t>(static_cast<int>(draw(random) * 26) + u'A'));
        if (budget.accept(letter))
            return letter;
    }
}

constexpr QChar kBlocked = u'*';

// A cell past the end of the grid text shows nothing, and counts as no blocked cell.
QChar layoutCell(const Puzzle& puzzle, int row, int col) {
    const qsizetype at = qsizetype(row) * puzzle.gridCols + col;
    return at < puzzle.gridText.size() ? puzzle.gridText[at] : QChar(u' ');
}

} // namespace

std::optional<LetterExtent> letterExtent(const Puzzle& puzzle) {
    std::optional<LetterExtent> extent;
    for (int r = 0; r < puzzle.gridRows; ++r) {
        for (int c = 0; c < puzzle.gridCols; ++c) {
            if (layoutCell(puzzle, r, c) == kBlocked)
                continue;
            if (!extent)
                extent = LetterExtent{r, r, c, c};
            extent->bottom = r;
            extent->left = std::min(extent->left, c);
            extent->right = std::max(extent->right, c);
        }
    }
    return extent;
}

WordSearchLetters wordSearchLetters(const Puzzle& puzzle, int screenWidthPx, std::mt19937& random) {
    const LetterExtent extent =
        letterExtent(puzzle).value_or(LetterExtent{0, puzzle.gridRows - 1, 0, puzzle.gridCols - 1});
    RareLetterBudget budget;
    WordSearchLetters letters;
    letters.cellTwips = cellSizeForScreenWidth(screenWidthPx).twips;
    for (int r = extent.top; r <= extent.bottom; ++r) {
        QString row;
        for (int c = 0; c <= extent.right; ++c) {
            const QChar filler = drawLetter(random, budget);
            const QChar cell = layoutCell(puzzle, r, c);
            row += cell == kBlocked ? filler : cell;
        }
        letters.rows.append(row);
    }
    return letters;
}

} // namespace quillory
