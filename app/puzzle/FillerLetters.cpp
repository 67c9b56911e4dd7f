#include "puzzle/FillerLetters.h"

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

} // namespace

void fillBlockedCells(GridModel& grid, std::mt19937& random) {
    RareLetterBudget budget;
    grid.beginBulkUpdate();
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const QChar letter = drawLetter(random, budget);
            if (grid.text(r, c) == QLatin1String("*"))
                grid.setText(r, c, QString(letter));
        }
    }
    grid.endBulkUpdate();
}

} // namespace quillory
