#pragma once

#include "layout.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tessary {

// Describes the first placed word of a layout that a reader of the visible grid would not
// see as a word of its own: one of its cells does not hold its letter, or the cell just
// before its first or just after its last letter, in its direction, holds something other
// than a block mark. A word may end on an edge of the grid. Empty when every placed word
// stands alone.
inline std::string FirstWordNotStandingAlone(const Layout& layout,
                                             std::span<const std::string_view> words) {
    const std::string text = layout.Text();
    const int rows = layout.rows();
    const int cols = layout.cols();
    const auto inside = [&](int row, int col) {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    };
    const auto at = [&](int row, int col) {
        return text[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                    static_cast<std::size_t>(col)];
    };
    for (const WordSlot& slot : layout.slots()) {
        if (slot.row < 0) {
            continue;
        }
        const std::string_view word = words[slot.word];
        const int length = static_cast<int>(word.size());
        const int down = slot.direction == kDown ? 1 : 0;
        const int across = 1 - down;
        const std::string where = "\"" + std::string(word) + "\" at row " +
                                  std::to_string(slot.row) + ", column " +
                                  std::to_string(slot.col) + (down ? " down" : " across");
        for (int k = 0; k < length; ++k) {
            const int row = slot.row + k * down;
            const int col = slot.col + k * across;
            if (!inside(row, col) || at(row, col) != word[static_cast<std::size_t>(k)]) {
                return where + ": letter " + std::to_string(k) + " is not in its cell";
            }
        }
        const int beforeRow = slot.row - down;
        const int beforeCol = slot.col - across;
        if (inside(beforeRow, beforeCol) && at(beforeRow, beforeCol) != kBlockMark) {
            return where + ": runs on from '" + at(beforeRow, beforeCol) + "' before it";
        }
        const int afterRow = slot.row + length * down;
        const int afterCol = slot.col + length * across;
        if (inside(afterRow, afterCol) && at(afterRow, afterCol) != kBlockMark) {
            return where + ": runs on into '" + at(afterRow, afterCol) + "' after it";
        }
    }
    return {};
}

} // namespace tessary
