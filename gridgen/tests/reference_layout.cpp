#include "reference_layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tessary::reference {
namespace {

constexpr int kStride = 80;

struct Slot {
    long row = -1;
    long col = -1;
    std::size_t word = 0;
    bool down = false;
};

struct State {
    std::vector<unsigned char> grid = std::vector<unsigned char>(25 * kStride, 0);
    std::vector<Slot> slots;
    const std::vector<std::string_view>* words = nullptr;
    long rows = 0;
    long cols = 0;

    unsigned char& At(long row, long col) { return grid.at(std::size_t(row * kStride + col)); }
    std::string_view Word(std::size_t slot) const { return (*words)[slots[slot].word]; }
};

long Alternate(long k, long n) {
    return k % 2 == 0 ? k / 2 : n - 1 - k / 2;
}

void Put(State& s, std::size_t slot, long row, long col, bool down) {
    const std::string_view word = s.Word(slot);
    for (long k = 0; k < long(word.size()); ++k) {
        s.At(down ? row + k : row, down ? col : col + k) = static_cast<unsigned char>(word[k]);
    }
    s.slots[slot].row = row;
    s.slots[slot].col = col;
    s.slots[slot].down = down;
}

bool Anchor(State& s, std::size_t slot, long row, long col) {
    const long n = long(s.Word(slot).size());
    if (n == 0 || col < 0) {
        return false;
    }
    for (const bool down : {false, true}) {
        if (down ? row + n > s.rows : col + n > s.cols) {
            continue;
        }
        bool empty = true;
        for (long k = 0; k < n; ++k) {
            empty = empty && s.At(down ? row + k : row, down ? col : col + k) == 0;
        }
        if (empty) {
            Put(s, slot, row, col, down);
            if ((down ? row : col) > 0) {
                s.At(down ? row - 1 : row, down ? col : col - 1) = '*';
            }
            s.At(down ? row + n : row, down ? col : col + n) = '*';
            return true;
        }
    }
    return false;
}

bool Cross(State& s, std::size_t wordSlot, std::size_t partnerSlot) {
    const std::string_view w = s.Word(wordSlot);
    const std::string_view p = s.Word(partnerSlot);
    const Slot at = s.slots[partnerSlot];
    const bool down = !at.down;
    const long n = long(w.size());
    const long m = long(p.size());
    for (long a = 0; a < n; ++a) {
        const long i = Alternate(a, n);
        for (long b = 0; b < m; ++b) {
            const long j = Alternate(b, m);
            if (w[i] != p[j]) {
                continue;
            }
            const long row = down ? at.row - i : at.row + j;
            const long col = down ? at.col + j : at.col - i;
            if ((down ? row + n > s.rows : col + n > s.cols) || row < 0 || col < 0) {
                continue;
            }
            bool fits = true;
            for (long k = 0; k < n; ++k) {
                const unsigned char cell = s.At(down ? row + k : row, down ? col : col + k);
                fits = fits && (cell == 0 || cell == static_cast<unsigned char>(w[k]));
            }
            if (!fits) {
                continue;
            }
            const long start = down ? row : col;
            std::pair<long, long> after = down ? std::pair{row + n, col} : std::pair{row, col + n};
            std::pair<long, long> before =
                start == 0 ? after : (down ? std::pair{row - 1, col} : std::pair{row, col - 1});
            for (const auto& [r, c] : {before, after}) {
                if (s.At(r, c) != 0 && s.At(r, c) != '*') {
                    return false;
                }
            }
            s.At(before.first, before.second) = '*';
            s.At(after.first, after.second) = '*';
            Put(s, wordSlot, row, col, down);
            return true;
        }
    }
    return false;
}

void Block(State& s) {
    for (long r = 0; r <= s.rows; ++r) {
        for (long c = 0; c <= s.cols; ++c) {
            if (s.At(r, c) == 0) {
                s.At(r, c) = '*';
            }
        }
    }
}

} // namespace

Outcome LayOut(int rows, int cols, const std::vector<std::string_view>& words) {
    State s;
    s.words = &words;
    s.rows = rows;
    s.cols = cols;
    s.slots.resize(words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
        s.slots[k].word = k;
    }
    for (Slot& o : s.slots) {
        for (Slot& k : s.slots) {
            if (words[o.word].size() > words[k.word].size()) {
                std::swap(o.word, k.word);
            }
        }
    }
    const std::size_t count = words.size();
    std::size_t passes = 0;
    std::size_t anchor = 0;
    std::size_t placed = 0;
    for (;;) {
        for (long r = 0; r <= s.rows; ++r) {
            for (long c = 0; c <= s.cols; ++c) {
                s.At(r, c) = 0;
            }
        }
        for (Slot& slot : s.slots) {
            slot.row = slot.col = -1;
        }
        const long length = long(s.Word(anchor).size());
        placed = Anchor(s, anchor, rows / 2, s.cols / 2 - length / 2) ? 1 : 0;
        if (placed == count) {
            break;
        }
        for (std::size_t slot = 0; slot < count && placed < count; ++slot) {
            if (s.slots[slot].row >= 0) {
                continue;
            }
            for (std::size_t partner = count; partner-- > 0;) {
                if (partner != slot && s.slots[partner].row >= 0 && Cross(s, slot, partner)) {
                    ++placed;
                    break;
                }
            }
        }
        ++passes;
        Block(s);
        if (placed == count) {
            break;
        }
        s.cols = std::min(s.cols + 1, 38L);
        anchor = 0;
        while (s.slots[anchor].row >= 0) {
            ++anchor;
        }
        if (passes >= count + 3) {
            break;
        }
    }
    Block(s);
    Outcome outcome;
    for (long r = 0; r < rows; ++r) {
        for (long c = 0; c < s.cols; ++c) {
            outcome.text.push_back(char(s.At(r, c)));
        }
    }
    outcome.cols = int(s.cols);
    outcome.placed = int(placed);
    return outcome;
}

} // namespace tessary::reference
