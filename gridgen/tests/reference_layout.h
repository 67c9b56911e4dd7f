#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary::reference {

struct Outcome {
    std::string text; // rows x cols cells, row by row
    int cols = 0;
    int placed = 0;

    bool operator==(const Outcome&) const = default;
};

// The layout written as plainly as possible, cell by cell and letter by letter, with no
// attention to speed: the yardstick the library's layout is compared against.
Outcome LayOut(int rows, int cols, const std::vector<std::string_view>& words);

} // namespace tessary::reference
