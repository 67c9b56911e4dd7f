#pragma once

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
// keeps the best try for a grid shown in `area` (isBetterLayout). With `reshuffle` clear
// the first try takes the list order, and is kept at once when it places every word.
// Leaves the words in the order of the kept try, so that layOutOnce at
// kLayoutRequestedSize gives its grid again; `reshuffle` is then set when that try left
// words out, else cleared.
GridLayout layOutWords(QStringList& words, int count, std::mt19937& random,
                       tessary::GridGen& generator, bool& reshuffle,
                       QSize area = {kDefaultGridAreaWidth, kDefaultGridAreaHeight});

// The layout a word list gets from a seed: the same list and seed give the same grid,
// which is how a layout logged with its seed (QUILLORY_SEED) is made again.
GridLayout generateLayout(QStringList words, std::uint32_t seed,
                          QSize area = {kDefaultGridAreaWidth, kDefaultGridAreaHeight});

} // namespace quillory
