#pragma once

#include "layout_limits.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tessary {

__extension__ using RunBits = unsigned __int128; // one bit per cell of a run, first cell lowest

static_assert(kGridStride <= 128 && kGridRows <= 32);

// Which cells of the working grid are not empty, by row and by column, so that a run of
// cells can be checked with a few bit operations instead of a walk over every cell.
class Occupancy {
public:
    void Clear() {
        rows_.fill(0);
        columns_.fill(0);
    }

    void Set(int row, int col) {
        rows_[static_cast<std::size_t>(row)] |= RunBits{1} << col;
        columns_[static_cast<std::size_t>(col)] |= std::uint32_t{1} << row;
    }

    // The filled cells among `length` cells from (row, col) onwards.
    RunBits Across(int row, int col, int length) const {
        return (rows_[static_cast<std::size_t>(row)] >> col) & LowBits(length);
    }
    std::uint32_t Down(int row, int col, int length) const {
        return (columns_[static_cast<std::size_t>(col)] >> row) &
               ((std::uint32_t{1} << length) - 1);
    }

    static int LowestBit(std::uint32_t bits) { return std::countr_zero(bits); }
    static int LowestBit(RunBits bits) {
        const auto low = static_cast<std::uint64_t>(bits);
        return low != 0 ? std::countr_zero(low)
                        : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
    }

private:
    static RunBits LowBits(int length) { return (RunBits{1} << length) - 1; }

    std::array<RunBits, kGridRows> rows_{};
    std::array<std::uint32_t, kGridStride> columns_{};
};

} // namespace tessary
