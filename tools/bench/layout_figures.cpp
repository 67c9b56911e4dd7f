// Lays word lists out the way the program does now and the way it did before, and prints
// what a comparison needs: one line per list and seed, read by layout_versus_peer.py.
//
// Input, on standard input: one list per line, words separated by spaces. Arguments: the
// number of seeds per list (seeds 1 to N). Output: for each list and seed, two lines,
// "old" then "new", each "NAME PLACED ROWS COLS MICROSECONDS SQUARE1366 GRID", GRID being
// the rows joined with "/".
//
// "old" is the driver as it was: the original layout, at most twenty tries while words are
// left out, each from the size the try before ended with, and the last try kept. "new" is
// the driver of today (generateLayout). SQUARE1366 is the square the window's layout rule
// gives the trimmed grid in a 1366 x 768 screen's window.

#include "core/Layout.h"
#include "shell/PuzzleLayout.h"

#include <tessary/gridgen.h>

#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

using namespace quillory;

namespace {

GridLayout oldDriver(QStringList words, std::uint32_t seed) {
    std::mt19937 random(seed);
    tessary::GridGen generator;
    const int count = static_cast<int>(words.size());
    int rows = kLayoutRequestedSize;
    int cols = kLayoutRequestedSize;
    GridLayout layout;
    for (int tries = 1; tries <= 20; ++tries) {
        shuffleWords(words, count, random);
        QString list;
        for (const QString& word : words)
            list += u' ' + word;
        const QByteArray bytes = list.toLatin1();
        std::string grid;
        generator.Grid(rows, cols, std::string_view(bytes.data(), bytes.size()), grid);
        layout.text = QString::fromLatin1(grid.data(), static_cast<qsizetype>(grid.size()));
        layout.rows = generator.Rows();
        layout.cols = generator.Cols();
        layout.placedCount = generator.WordCount();
        if (layout.placedCount == count)
            break;
        rows = layout.rows;
        cols = layout.cols;
    }
    return layout;
}

// The window of a 1366 x 768 screen keeps about 1366 x 648 for its puzzle once the panel,
// title bar, menu and status line are drawn; its lists rows of 20 pixels, 400 wide.
int squareOn1366(const LayoutExtent& extent, int entries) {
    PuzzleLayoutInput input;
    input.area = QSize(1366, 648);
    input.titleHeight = 30;
    input.gridRows = extent.rows;
    input.gridCols = extent.cols;
    input.gridFrame = 2;
    for (ListNeeds& list : input.lists) {
        list.rows = entries / 2 + 1;
        list.widest = 400;
        list.height = [](int, int rows) { return rows * 20 + 4; };
    }
    return layOutPuzzle(input).square;
}

void print(const char* name, const GridLayout& layout, long long micros) {
    const LayoutExtent extent = layoutExtent(layout, {900, 650});
    QStringList rows;
    for (int r = 0; r < layout.rows; ++r)
        rows << layout.text.mid(r * layout.cols, layout.cols);
    std::printf("%s %d %d %d %lld %d %s\n", name, layout.placedCount, layout.rows, layout.cols,
                micros, squareOn1366(extent, layout.placedCount),
                rows.join(u'/').toStdString().c_str());
}

template <typename Lay> void timed(const char* name, Lay lay) {
    const auto start = std::chrono::steady_clock::now();
    const GridLayout layout = lay();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    print(name, layout, micros);
}

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 40;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList words = QString::fromStdString(line).split(u' ', Qt::SkipEmptyParts);
        for (int seed = 1; seed <= seeds; ++seed) {
            timed("old", [&] { return oldDriver(words, static_cast<std::uint32_t>(seed)); });
            timed("new", [&] { return generateLayout(words, static_cast<std::uint32_t>(seed)); });
        }
    }
    return 0;
}
