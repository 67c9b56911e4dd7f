#pragma once

#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <random>

namespace tessary {
class GridGen;
}

namespace quillory {

// A grid the layout library made from a word list.
struct GridLayout {
    int rows = 0;
    int cols = 0;
    QString text;        // row after row, "*" for a square no word uses
    int placedCount = 0; // how many of the words it placed
    int tries = 0;       // layouts asked for

    // One text a cell, [row][column].
    QVector<QVector<QString>> cells() const;
};

// Tries per layout. A clean layout of 101 words leaves some out on most tries, and the
// choice of the most compact grid keeps growing well past twenty tries; forty cost a few
// milliseconds even for a full list.
inline constexpr int kLayoutTries = 40;
inline constexpr int kLayoutRequestedSize = 24;
// A long list that 24 rows cannot hold in full gets a taller grid, as wide as a line of
// braille: words the grid leaves out are a worse puzzle than a grid embossed on two pages.
inline constexpr int kTallLayoutRows = 31;
inline constexpr int kTallLayoutCols = 40;
// Tries made in 24 rows before a list that never fitted them gets the tall grid.
inline constexpr int kTriesBeforeTall = 8;

// The size a try asks for that gave a grid of `rows` rows, so that its words in their
// order give its grid again: the tall grid's, or 24 x 24.
QSize layoutRequest(int rows);

// The room, in pixels, that layouts are compared in when the driver is not told the room
// the grid will have on screen.
inline constexpr int kDefaultGridAreaWidth = 900;
inline constexpr int kDefaultGridAreaHeight = 650;

// The squares and cells of a layout once its empty border is cut off.
struct LayoutExtent {
    int rows = 0; // from the first row holding a letter to the last
    int cols = 0;
    int squarePx = 0; // the largest square at which those fit the area
};
LayoutExtent layoutExtent(const GridLayout& layout, QSize area);

// The letters of a layout with its empty border cut off, row by row: two layouts with
// the same key are the same crossword, wherever it lies in the grid.
QString layoutKey(const GridLayout& layout);

// Whether `candidate` makes a better puzzle than `kept`: more words placed, else larger
// squares in the area, else fewer cells.
bool isBetterLayout(const GridLayout& candidate, const GridLayout& kept, QSize area);

// Shuffles the first `count` words in place.
void shuffleWords(QStringList& words, int count, std::mt19937& random);

// One layout of the first `count` words in their order, asking for a grid of that size
// (the library may grow it), with words meeting only where they cross. Throws a
// RuntimeError with the library's message when it refuses the words.
GridLayout layOutOnce(tessary::GridGen& generator, const QStringList& words, int count, int rows,
                      int cols);

// Lays the first `count` words out kLayoutTries times, each try with a new shuffle, and
// keeps the best try for a grid shown in `area` (isBetterLayout). Tries ask for 24 x 24;
// when the first kTriesBeforeTall all leave words out, the rest ask for the tall grid. With
// `reshuffle` clear the first try takes the list order, and is kept at once when it places
// every word. Leaves the words in the order of the kept try, so that layOutOnce at
// layoutRequest(its rows) gives its grid again; `reshuffle` is then set when that try left
// words out, else cleared.
//
// A try whose layoutKey is in `avoid` is kept only when every try is: so a new puzzle
// differs from the ones the student or the class set already has.
GridLayout layOutWords(QStringList& words, int count, std::mt19937& random,
                       tessary::GridGen& generator, bool& reshuffle,
                       QSize area = {kDefaultGridAreaWidth, kDefaultGridAreaHeight},
                       const QSet<QString>& avoid = {});

// The layout a word list gets from a seed: the same list and seed give the same grid,
// which is how a layout logged with its seed (QUILLORY_SEED) is made again.
GridLayout generateLayout(QStringList words, std::uint32_t seed,
                          QSize area = {kDefaultGridAreaWidth, kDefaultGridAreaHeight},
                          const QSet<QString>& avoid = {});

} // namespace quillory
