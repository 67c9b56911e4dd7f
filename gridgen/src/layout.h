#pragma once

#include "crossing_table.h"
#include "layout_limits.h"
#include "occupancy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessary {

inline constexpr int kAcross = 0; // letters run to the right
inline constexpr int kDown = 1;   // letters run downwards

inline constexpr unsigned char kEmptyCell = 0;
inline constexpr unsigned char kBlockMark = '*';

struct WordSlot {
    int row = -1; // row of the first letter, -1 while the word is not placed
    int col = -1; // column of the first letter, -1 while the word is not placed
    std::size_t word = 0;
    int direction = kAcross;
    int pass = 0; // pass counter at the time the word was placed
};

// Orders the slots longest word first. The exchange procedure is not stable, and other
// programs compare grids with ours, so words of equal length must end in exactly the
// arrangement this procedure gives.
void SortSlotsByLength(std::vector<WordSlot>& slots, std::span<const std::string_view> words);

// Lays a word list out as a crossword in a working grid of its own. One object serves one
// layout at a time; separate objects may lay out on separate threads.
class Layout {
public:
    // Lays the words out in rows x cols (1..kMaxRows, 1..kMaxCols, at most kMaxWords words).
    // Returns 1 and changes nothing when there is nothing it may lay out, else 0; the
    // result is then read through the accessors below until the next call.
    //
    // With `clean` set, words meet only where they cross: no letter of a word sits beside a
    // letter of another word except at their crossing, and no word runs on into another,
    // so every run of two or more letters in the grid is a placed word. A clean pass also
    // tries a word again once later words have given it partners, and the grid of the pass
    // that placed the most words is kept. Without it the layout is the original one.
    int LayOutWords(int rows, int cols, std::span<const std::string_view> words,
                    bool clean = false);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int placed() const { return static_cast<int>(placed_); }
    int passCount() const { return static_cast<int>(passCount_); }
    // Slots of the last layout in sorted order, with the positions of the last pass.
    const std::vector<WordSlot>& slots() const { return slots_; }
    unsigned char cell(int row, int col) const { return grid_[Index(row, col)]; }
    // The visible rows() x cols() cells, row by row.
    std::string Text() const;

private:
    static constexpr std::size_t Index(int row, int col) {
        return static_cast<std::size_t>(row) * kGridStride + static_cast<std::size_t>(col);
    }
    std::string_view WordOf(std::size_t slot) const { return words_[slots_[slot].word]; }

    void Prepare(int rows, int cols, std::span<const std::string_view> words);
    bool StartPass();
    void SkipRepeatedPasses();
    void Restart();
    void MakePass();
    void LayOutClean();
    void MakeCleanPass();
    void KeepIfBest();
    std::size_t FirstUnplaced() const;
    bool PlaceAnchor(std::size_t slot, int row, int col);
    bool PlaceByCrossing(std::size_t slot);
    bool TryCrossing(std::size_t newSlot, std::size_t placedSlot);
    bool RunIsEmpty(int row, int col, int length, int direction) const;
    template <int Direction> bool CrossAs(std::size_t newSlot, const WordSlot& at);
    template <int Direction>
    bool RunAccepts(std::string_view word, int row, int col, int crossing) const;
    struct Placement {
        int row = -1;
        int col = -1;
        int direction = kAcross;
        int shared = -1; // cells shared with placed words; -1 while none is found
        int growth = 0;
    };
    bool PlaceCleanly(std::size_t slot);
    template <int Direction>
    void ScoreCrossings(std::size_t newSlot, const WordSlot& at, Placement& best);
    template <int Direction> int SharedCells(int row, int col, int length) const;
    bool HoldsLetter(int row, int col) const;
    void Fill(std::size_t index, unsigned char value);
    bool EndsAreOpen(int row, int col, int length, int direction) const;
    void MarkEnds(int row, int col, int length, int direction);
    static std::pair<std::size_t, std::size_t> EndCells(int row, int col, int length,
                                                        int direction);
    void Write(std::size_t slot, int row, int col, int direction);
    void BlockEmptyCells();

    std::array<unsigned char, kGridRows * kGridStride> grid_{};
    // Filled cells of the current pass; BlockEmptyCells does not keep it up to date, as
    // every pass starts from a cleared grid.
    Occupancy filled_;
    std::vector<WordSlot> slots_;
    CrossingTable crossings_;
    std::span<const std::string_view> words_;
    int rows_ = 0;
    int cols_ = 0;
    std::size_t passCount_ = 0;
    std::size_t passLimit_ = 0;
    std::size_t placed_ = 0;
    std::size_t slotCount_ = 0;
    std::size_t anchor_ = 0;
    // For skipping repeated passes: the first pass made from each anchor once the grid
    // has stopped growing, and the anchor of each such pass.
    static constexpr std::size_t kNoPass = static_cast<std::size_t>(-1);
    std::vector<std::size_t> firstPassOfAnchor_;
    std::vector<std::size_t> anchorOfPass_;

    // Clean layouts only: the best pass so far, restored at the end.
    struct Kept {
        std::array<unsigned char, kGridRows * kGridStride> grid{};
        std::vector<WordSlot> slots;
        int cols = 0;
        std::size_t placed = 0;
        bool any = false;
    };
    // The smallest block of cells that holds every letter of the current pass.
    struct LetterBox {
        int top = kGridRows, left = kGridStride, bottom = -1, right = -1;
        void Add(int firstRow, int firstCol, int lastRow, int lastCol) {
            top = std::min(top, firstRow);
            left = std::min(left, firstCol);
            bottom = std::max(bottom, lastRow);
            right = std::max(right, lastCol);
        }
        // How many cells the block would gain by taking in a run.
        int GrowthFor(int firstRow, int firstCol, int lastRow, int lastCol) const {
            LetterBox grown = *this;
            grown.Add(firstRow, firstCol, lastRow, lastCol);
            return grown.Area() - Area();
        }
        int Area() const { return bottom < 0 ? 0 : (bottom - top + 1) * (right - left + 1); }
    };
    bool clean_ = false;
    Kept best_;
    LetterBox letters_;
};

} // namespace tessary
