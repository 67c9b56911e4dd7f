#pragma once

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

inline constexpr int kLayoutTries = 20;
inline constexpr int kLayoutRequestedSize = 24;

// Shuffles the first `count` words in place.
void shuffleWords(QStringList& words, int count, std::mt19937& random);

// One layout of the first `count` words in their order, asking for a grid of that size
// (the library may grow it). Throws a RuntimeError with the library's message when it
// refuses the words.
GridLayout layOutOnce(tessary::GridGen& generator, const QStringList& words, int count, int rows,
                      int cols);

// Lays the first `count` words out, shuffling them first when `reshuffle` is set (and
// clearing it), and trying again with a new shuffle, up to kLayoutTries times, while
// words are left out; `reshuffle` is set again when the last try left some out. A retry
// asks for the size the try before it ended with.
GridLayout layOutWords(QStringList& words, int count, std::mt19937& random,
                       tessary::GridGen& generator, bool& reshuffle);

// The layout a word list gets from a seed: the same list and seed give the same grid,
// which is how a layout logged with its seed (QUILLORY_SEED) is made again.
GridLayout generateLayout(QStringList words, std::uint32_t seed);

} // namespace quillory
