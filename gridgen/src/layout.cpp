#include "layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tessary {

void SortSlotsByLength(std::vector<WordSlot>& slots, std::span<const std::string_view> words) {
    for (WordSlot& outer : slots) {
        for (WordSlot& inner : slots) {
            if (words[outer.word].size() > words[inner.word].size()) {
                std::swap(outer.word, inner.word);
            }
        }
    }
}

int Layout::LayOutWords(int rows, int cols, std::span<const std::string_view> words, bool clean) {
    // The bounds keep every cell that a layout touches, the hidden row and column
    // included, inside the working grid.
    const int maxRows = clean ? kMaxCleanRows : kMaxRows;
    if (words.empty() || words.size() > kMaxWords || rows < 1 || rows > maxRows || cols < 1 ||
        cols > kMaxCols) {
        return 1;
    }
    clean_ = clean;
    Prepare(rows, cols, words);
    if (clean_) {
        LayOutClean();
        words_ = {};
        return 0;
    }
    for (;;) {
        if (!StartPass()) {
            break;
        }
        SkipRepeatedPasses();
        MakePass();
        ++passCount_;
        BlockEmptyCells();
        if (placed_ == slotCount_) {
            break;
        }
        cols_ = std::min(cols_ + 1, kMaxGrownCols);
        anchor_ = FirstUnplaced();
        if (passCount_ >= passLimit_) {
            break;
        }
    }
    // Also blocks the column a failed last pass added, which holds no letters.
    BlockEmptyCells();
    words_ = {};
    return 0;
}

void Layout::Prepare(int rows, int cols, std::span<const std::string_view> words) {
    words_ = words;
    slots_.assign(words.size(), WordSlot{});
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].word = i;
    }
    SortSlotsByLength(slots_, words);
    crossings_.Build(words, kMaxCols);

    rows_ = rows;
    cols_ = cols;
    passCount_ = 0;
    slotCount_ = slots_.size();
    // A pass count beyond the slot count means the list cannot be laid out in full;
    // the grid of the last pass is the answer then.
    passLimit_ = slotCount_ + 3;
    anchor_ = 0;
    firstPassOfAnchor_.assign(slotCount_, kNoPass);
    anchorOfPass_.assign(passLimit_, 0);
}

// Clears the grid and places the anchor word; returns false when that places every word.
bool Layout::StartPass() {
    Restart();
    const auto halfLength = static_cast<std::ptrdiff_t>(WordOf(anchor_).size() / 2);
    const std::ptrdiff_t anchorCol = cols_ / 2 - halfLength;
    const bool anchored =
        anchorCol >= 0 && PlaceAnchor(anchor_, rows_ / 2, static_cast<int>(anchorCol));
    placed_ = anchored ? 1 : 0;
    return placed_ < slotCount_;
}

// Once the grid has stopped growing, a pass depends on its anchor alone: a pass from an
// anchor seen before repeats that pass and all that followed it. The anchors then cycle,
// and only the last pass, whose grid is the result, needs to be made.
void Layout::SkipRepeatedPasses() {
    if (cols_ != kMaxGrownCols) {
        return;
    }
    const std::size_t pass = passCount_;
    const std::size_t first = firstPassOfAnchor_[anchor_];
    if (first == kNoPass) {
        firstPassOfAnchor_[anchor_] = pass;
        anchorOfPass_[pass] = anchor_;
        return;
    }
    const std::size_t cycle = pass - first;
    const std::size_t lastPass = passLimit_ - 1;
    const std::size_t lastAnchor = anchorOfPass_[first + (lastPass - first) % cycle];
    passCount_ = lastPass;
    if (lastAnchor != anchor_) {
        anchor_ = lastAnchor;
        StartPass();
    }
}

std::string Layout::Text() const {
    std::string text;
    text.reserve(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
    for (int row = 0; row < rows_; ++row) {
        const auto* begin = grid_.data() + Index(row, 0);
        text.append(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(cols_));
    }
    return text;
}

void Layout::Restart() {
    for (int row = 0; row <= rows_; ++row) {
        std::fill_n(grid_.begin() + static_cast<std::ptrdiff_t>(Index(row, 0)), cols_ + 1,
                    kEmptyCell);
    }
    filled_.Clear();
    letters_ = LetterBox{};
    for (WordSlot& slot : slots_) {
        slot.row = -1;
        slot.col = -1;
    }
}

// Only the grid of the last pass is kept. Any other pass serves to find the next anchor,
// the first word it leaves out; words are visited in slot order and none is removed once
// placed, so that pass can stop at the first word that finds no partner.
void Layout::MakePass() {
    const bool last = passCount_ + 1 >= passLimit_;
    // A word that finds no partner waits for the next pass, even if a word placed later in
    // this pass would have given it one.
    for (std::size_t slot = 0; slot < slotCount_; ++slot) {
        if (slots_[slot].row >= 0) {
            continue;
        }
        if (!PlaceByCrossing(slot)) {
            if (!last) {
                return;
            }
            continue;
        }
        if (++placed_ == slotCount_) {
            return;
        }
    }
}

// The passes of a clean layout grow the grid and change the anchor as the others do, but
// each one is kept or dropped on its own merit: the pass that placed the most words wins,
// the first of equals (the narrower grid) among them.
void Layout::LayOutClean() {
    best_.any = false;
    // Once the grid stops growing a pass depends on its anchor alone, so a pass from an
    // anchor already tried at that width would only repeat it.
    std::vector<bool> triedAtWidest(slotCount_, false);
    // A request wider than the grid would grow keeps its width.
    const int widest = std::max(cols_, kMaxGrownCols);
    for (;;) {
        if (StartPass() && placed_ > 0) {
            MakeCleanPass();
        }
        ++passCount_;
        KeepIfBest();
        if (placed_ == slotCount_ || passCount_ >= passLimit_) {
            break;
        }
        if (cols_ == widest) {
            triedAtWidest[anchor_] = true;
        }
        cols_ = std::min(cols_ + 1, widest);
        anchor_ = FirstUnplaced();
        if (cols_ == widest && triedAtWidest[anchor_]) {
            break;
        }
    }
    grid_ = best_.grid;
    slots_ = best_.slots;
    cols_ = best_.cols;
    placed_ = best_.placed;
    BlockEmptyCells();
}

// Sweeps the list until a sweep places nothing: a word left out early may cross a word
// placed after it.
void Layout::MakeCleanPass() {
    for (bool progress = true; progress && placed_ < slotCount_;) {
        progress = false;
        for (std::size_t slot = 0; slot < slotCount_ && placed_ < slotCount_; ++slot) {
            if (slots_[slot].row < 0 && PlaceCleanly(slot)) {
                ++placed_;
                progress = true;
            }
        }
    }
}

void Layout::KeepIfBest() {
    if (best_.any && placed_ <= best_.placed) {
        return;
    }
    best_.grid = grid_;
    best_.slots = slots_;
    best_.cols = cols_;
    best_.placed = placed_;
    best_.any = true;
}

// Tries the placed words as partners, shortest first (from the last slot to the first).
bool Layout::PlaceByCrossing(std::size_t slot) {
    for (std::size_t partner = slotCount_; partner-- > 0;) {
        if (partner != slot && slots_[partner].row >= 0 && TryCrossing(slot, partner)) {
            return true;
        }
    }
    return false;
}

std::size_t Layout::FirstUnplaced() const {
    const auto it = std::find_if(slots_.begin(), slots_.end(),
                                 [](const WordSlot& slot) { return slot.row < 0; });
    return static_cast<std::size_t>(it - slots_.begin());
}

bool Layout::PlaceAnchor(std::size_t slot, int row, int col) {
    const std::size_t length = WordOf(slot).size();
    // An empty word occupies no cell; counting it as placed would misreport the grid.
    if (length == 0 || col < 0 || col >= cols_) {
        return false;
    }
    const auto n = static_cast<std::ptrdiff_t>(length);
    const int size = static_cast<int>(n);
    const bool across = col + n <= cols_ && RunIsEmpty(row, col, size, kAcross);
    if (!across && !(row + n <= rows_ && RunIsEmpty(row, col, size, kDown))) {
        return false;
    }
    const int direction = across ? kAcross : kDown;
    Write(slot, row, col, direction);
    // Closed off at both ends like every crossing word, so that no later word puts a letter
    // against it in its own line: the two would read as one longer word.
    MarkEnds(row, col, size, direction);
    return true;
}

bool Layout::TryCrossing(std::size_t newSlot, std::size_t placedSlot) {
    const WordSlot& at = slots_[placedSlot];
    return at.direction == kAcross ? CrossAs<kDown>(newSlot, at) : CrossAs<kAcross>(newSlot, at);
}

// Tries the crossings of the new word over the placed word `at`, which runs the other way.
template <int Direction> bool Layout::CrossAs(std::size_t newSlot, const WordSlot& at) {
    const std::string_view word = WordOf(newSlot);
    const int room = Direction == kDown ? rows_ : cols_;
    // Every start position of a longer word fails the bounds test, so skip the search.
    if (word.size() > static_cast<std::size_t>(room)) {
        return false;
    }
    const int n = static_cast<int>(word.size());
    for (const Crossing crossing : crossings_.Between(slots_[newSlot].word, at.word)) {
        const int i = crossing.newPos;
        const int j = crossing.placedPos;
        const int row = Direction == kDown ? at.row - i : at.row + j;
        const int col = Direction == kDown ? at.col + j : at.col - i;
        const int start = Direction == kDown ? row : col;
        if (start < 0 || start + n > room || !RunAccepts<Direction>(word, row, col, i)) {
            continue;
        }
        // A blocked end gives up on this pair of words altogether.
        if (!EndsAreOpen(row, col, n, Direction)) {
            return false;
        }
        MarkEnds(row, col, n, Direction);
        Write(newSlot, row, col, Direction);
        return true;
    }
    return false;
}

bool Layout::RunIsEmpty(int row, int col, int length, int direction) const {
    const std::size_t step = direction == kDown ? kGridStride : 1;
    std::size_t index = Index(row, col);
    for (int k = 0; k < length; ++k, index += step) {
        if (grid_[index] != kEmptyCell) {
            return false;
        }
    }
    return true;
}

// Each cell the word would cover must be empty or already hold the word's own letter. The
// crossing cell holds the placed word's letter, equal to the new word's, unless that is a
// zero byte: a cell holding one counts as empty and may have been written over since.
template <int Direction>
bool Layout::RunAccepts(std::string_view word, int row, int col, int crossing) const {
    const int length = static_cast<int>(word.size());
    auto taken =
        Direction == kDown ? filled_.Down(row, col, length) : filled_.Across(row, col, length);
    using Bits = decltype(taken);
    const bool known = word[static_cast<std::size_t>(crossing)] != '\0';
    taken &= ~(Bits{known} << crossing);
    constexpr std::size_t step = Direction == kDown ? kGridStride : 1;
    const unsigned char* first = grid_.data() + Index(row, col);
    while (taken != 0) {
        const int k = Occupancy::LowestBit(taken);
        if (first[step * static_cast<std::size_t>(k)] !=
            static_cast<unsigned char>(word[static_cast<std::size_t>(k)])) {
            return false;
        }
        taken &= taken - 1;
    }
    return true;
}

// Of every place where the word would cross a placed word cleanly, takes the one that
// crosses the most letters, then the one that widens the block of letters least, then the
// first found (partners shortest first, as the original layout tries them). Crossing many
// letters packs the grid, which leaves room for more words and gives larger squares.
bool Layout::PlaceCleanly(std::size_t slot) {
    Placement best;
    for (std::size_t partner = slotCount_; partner-- > 0;) {
        const WordSlot& at = slots_[partner];
        if (partner == slot || at.row < 0) {
            continue;
        }
        if (at.direction == kAcross) {
            ScoreCrossings<kDown>(slot, at, best);
        } else {
            ScoreCrossings<kAcross>(slot, at, best);
        }
    }
    if (best.shared < 0) {
        return false;
    }
    const int length = static_cast<int>(WordOf(slot).size());
    MarkEnds(best.row, best.col, length, best.direction);
    Write(slot, best.row, best.col, best.direction);
    return true;
}

template <int Direction>
void Layout::ScoreCrossings(std::size_t newSlot, const WordSlot& at, Placement& best) {
    const std::string_view word = WordOf(newSlot);
    const int room = Direction == kDown ? rows_ : cols_;
    if (word.size() > static_cast<std::size_t>(room)) {
        return;
    }
    const int n = static_cast<int>(word.size());
    for (const Crossing crossing : crossings_.Between(slots_[newSlot].word, at.word)) {
        const int i = crossing.newPos;
        const int j = crossing.placedPos;
        const int row = Direction == kDown ? at.row - i : at.row + j;
        const int col = Direction == kDown ? at.col + j : at.col - i;
        const int start = Direction == kDown ? row : col;
        if (start < 0 || start + n > room || !RunAccepts<Direction>(word, row, col, i) ||
            !EndsAreOpen(row, col, n, Direction)) {
            continue;
        }
        const int shared = SharedCells<Direction>(row, col, n);
        if (shared < best.shared) {
            continue;
        }
        const int growth = Direction == kDown ? letters_.GrowthFor(row, col, row + n - 1, col)
                                              : letters_.GrowthFor(row, col, row, col + n - 1);
        if (shared > best.shared || growth < best.growth) {
            best = {row, col, Direction, shared, growth};
        }
    }
}

// How many cells the word shares with words already placed, or -1 when it may not go
// there: a cell it would fill anew must have no letter on either side across the word's
// direction (only at a crossing may two words meet), and a word that would fill no cell of
// its own lies on letters already there and adds no entry.
template <int Direction> int Layout::SharedCells(int row, int col, int length) const {
    constexpr int down = Direction == kDown ? 1 : 0;
    constexpr int across = 1 - down;
    int shared = 0;
    for (int k = 0; k < length; ++k) {
        const int r = row + k * down;
        const int c = col + k * across;
        if (grid_[Index(r, c)] != kEmptyCell) {
            ++shared;
            continue;
        }
        if (HoldsLetter(r - across, c - down) || HoldsLetter(r + across, c + down)) {
            return -1;
        }
    }
    return shared < length ? shared : -1;
}

// The row or column after the last one is the hidden one, which holds no letter.
bool Layout::HoldsLetter(int row, int col) const {
    if (row < 0 || col < 0) {
        return false;
    }
    const unsigned char value = grid_[Index(row, col)];
    return value != kEmptyCell && value != kBlockMark;
}

bool Layout::EndsAreOpen(int row, int col, int length, int direction) const {
    const auto [before, after] = EndCells(row, col, length, direction);
    const auto open = [this](std::size_t index) {
        return grid_[index] == kEmptyCell || grid_[index] == kBlockMark;
    };
    return open(before) && open(after);
}

void Layout::MarkEnds(int row, int col, int length, int direction) {
    const auto [before, after] = EndCells(row, col, length, direction);
    Fill(before, kBlockMark);
    Fill(after, kBlockMark);
}

// The cells just before and just after a run. A run that starts on the edge has no cell
// before it; the cell after stands in for it. The cell after may lie in the hidden row or
// column.
std::pair<std::size_t, std::size_t> Layout::EndCells(int row, int col, int length, int direction) {
    const std::size_t step = direction == kDown ? kGridStride : 1;
    const int start = direction == kDown ? row : col;
    const std::size_t first = Index(row, col);
    const std::size_t after = first + step * static_cast<std::size_t>(length);
    const std::size_t before = start > 0 ? first - step : after;
    return {before, after};
}

void Layout::Write(std::size_t slot, int row, int col, int direction) {
    const std::size_t step = direction == kDown ? kGridStride : 1;
    std::size_t index = Index(row, col);
    for (const char letter : WordOf(slot)) {
        Fill(index, static_cast<unsigned char>(letter));
        index += step;
    }
    const int last = static_cast<int>(WordOf(slot).size()) - 1;
    letters_.Add(row, col, direction == kDown ? row + last : row,
                 direction == kDown ? col : col + last);
    WordSlot& placed = slots_[slot];
    placed.row = row;
    placed.col = col;
    placed.direction = direction;
    placed.pass = static_cast<int>(passCount_);
}

void Layout::Fill(std::size_t index, unsigned char value) {
    grid_[index] = value;
    // A word may hold a zero byte, which leaves its cell as empty as before.
    if (value != kEmptyCell) {
        filled_.Set(static_cast<int>(index / kGridStride), static_cast<int>(index % kGridStride));
    }
}

void Layout::BlockEmptyCells() {
    for (int row = 0; row <= rows_; ++row) {
        const auto begin = grid_.begin() + static_cast<std::ptrdiff_t>(Index(row, 0));
        std::replace(begin, begin + cols_ + 1, kEmptyCell, kBlockMark);
    }
}

} // namespace tessary
