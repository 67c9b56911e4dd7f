#ifndef TESSARY_GRIDGEN_H
#define TESSARY_GRIDGEN_H

#include <tessary/export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tessary {

// Why a request was refused. The numbers are those of the C interface (tessary.h).
enum class Status : int {
    Ok = 0,
    RowsOutOfRange = 1, // rows must be 1 to 24 (1 to 31 for a clean layout)
    ColsOutOfRange = 2, // columns must be 1 to 79
    TooManyWords = 3,   // at most 1000 words per list
};

// How words may meet in a layout.
enum class Crossings : int {
    // The original layout: a crossing word is checked only along its own line, so it may
    // run alongside other words, and the grid may then hold runs of letters that are not
    // words of the list. Grid and Generate without this argument lay out this way.
    Loose = 0,
    // Words meet only where they cross: no letter sits beside a letter of another word
    // except at their crossing, and no word runs on into another end to end, so every run
    // of two or more letters is a placed word. A word is also tried again within a pass
    // once later words give it partners, and the pass that placed the most words is kept.
    // Of the places a word may go, the one crossing the most letters is taken, then the
    // one that widens the block of letters least. A clean layout may have up to 31 rows,
    // and a request wider than 38 columns keeps its width.
    Clean = 1,
};

// A short English sentence that tells a user what went wrong.
TESSARY_API const char* StatusMessage(Status status);

// Lays a list of words out as a crossword grid.
//
// The list is one string of 8-bit bytes; words are separated by single spaces and are laid
// out byte for byte. The grid comes back as Rows() x Cols() characters, row after row, each
// a letter or '*'. The layout is deterministic: the same size and word order always give
// the same grid, so callers get new grids by shuffling the words.
//
// Each object has its own working grid, so two objects may lay out on two threads at once;
// one object must not be used by two threads at the same time.
class TESSARY_API GridGen {
public:
    GridGen();
    ~GridGen();
    GridGen(const GridGen&) = delete;
    GridGen& operator=(const GridGen&) = delete;

    // Lays out `wordList` in a grid of at least `rows` x `cols` cells and stores the grid in
    // `grid`. White space around the list is ignored; two spaces in a row make an empty
    // word, which is never placed. When words do not all fit, the grid grows by a column
    // per attempt up to 38 columns; WordCount() then tells how many words the grid holds.
    //
    // A list with no words returns Ok without touching `grid` or WordCount(); Rows() and
    // Cols() then hold the requested size. A request outside the limits (rows 1 to 24,
    // columns 1 to 79, at most 1000 words) returns its Status and changes nothing.
    Status Grid(std::int32_t rows, std::int32_t cols, std::string_view wordList, std::string& grid);
    // The same, with words meeting as `crossings` says. In a clean layout that leaves
    // words out, Cols() is the width of the pass kept, with no empty column after it.
    Status Grid(std::int32_t rows, std::int32_t cols, std::string_view wordList, std::string& grid,
                Crossings crossings);
    // The same as Grid.
    Status Generate(std::int32_t rows, std::int32_t cols, std::string_view wordList,
                    std::string& grid);

    // The size of the last grid and the number of words it holds (0 before the first).
    // The put forms only store a value: the next layout overwrites it and is not
    // influenced by it.
    std::int32_t Rows() const;
    void Rows(std::int32_t value);
    std::int32_t Cols() const;
    void Cols(std::int32_t value);
    std::int32_t WordCount() const;
    void WordCount(std::int32_t value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tessary

#endif
