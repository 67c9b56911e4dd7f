#pragma once

#include "document/ShownPuzzle.h"
#include "model/MainFormModel.h"

#include <QRect>
#include <QSize>

#include <array>
#include <functional>

namespace quillory {

// One of the two lists of a puzzle view as the layout sees it: how many rows it has and
// how tall its first rows are when it is given a width, measured at 100 %.
struct ListNeeds {
    int rows = 0;
    // The widest row, frame included, at 100 %.
    int widest = 0;
    // Height in pixels, frame included, that the first `rows` rows need at `width`.
    std::function<int(int width, int rows)> height;
    // The width, frame included, at 100 %, in which a row holds enough words a line to be
    // read without a break at every other word.
    int readable = 0;
};

// What the window measures before the puzzle views are laid out: the room, the heading
// and the lists at 100 %, the grid's shape and the student's enlargement.
struct PuzzleLayoutInput {
    QSize area;
    int titleHeight = 0; // at 100 %
    int gridRows = 0;
    int gridCols = 0;
    int gridFrame = 0;     // both sides together
    int gridScrollBar = 0; // the width the grid's scroll bar takes when it scrolls
    double enlargement = 1.0;
    std::array<ListNeeds, 2> lists;
    // The list kept in view when there is room for only one.
    int listShown = 0;
    // The height at 100 % of the line under the heading that gives the clue at the
    // cursor, when it is `width` pixels wide at 100 %; none when empty or 0.
    std::function<int(int width)> clueHeight;
};

// Where the heading, the grid and the two lists go, and how large a square is.
struct PuzzleLayout {
    QRect title; // the band the heading is centred in
    QRect clue;  // the line with the clue at the cursor, under the heading
    QRect grid;
    std::array<QRect, 2> lists;
    int square = 0;
    bool listsBeside = false;
    // The whole grid is in view; otherwise the grid scrolls.
    bool gridWhole = true;
    // Only the list `listShown` is in view, with all the room both would share; the
    // other one's place is empty.
    bool oneList = false;
};

// Each list keeps room for at least this many whole rows, or all of its rows.
inline constexpr int kListRowsShown = 4;
// Below this size, at 100 %, a square is too small to read: the grid scrolls instead.
inline constexpr int kSquareFloorPx = 24;
inline constexpr int kLayoutGap = 8;
// When one list alone has too little room, it keeps at least this many whole rows: its
// heading and two clues.
inline constexpr int kListRowsAtLeast = 3;
// The grid keeps at least this many rows and columns of whole squares in view (or all
// it has), enough to see a word and the squares that cross it.
inline constexpr int kGridSquaresAtLeast = 5;

// Squares take the largest size at which the whole grid fits the room the lists leave
// it, with the lists under the grid or, when that gives larger squares, beside it.
// Enlarging makes the squares that much larger than they are at 100 %, even when the
// grid then has to scroll up and down, so that the student can always make it bigger;
// but never wider than the room, since a row read across must not need sideways scrolling.
// Beside the grid the lists take the whole height, the heading and the clue line standing
// over the grid alone; under it, those two span the window.
// When the two lists cannot each keep their first rows in view and leave the grid its
// usable squares, one list at a time takes the room of both; and when even one list
// leaves the grid too few squares in view, the squares shrink until they are in view.
PuzzleLayout layOutPuzzle(const PuzzleLayoutInput& input);

// The grid the editor shows keeps the height of its `place`, with squares as large as fit
// there but never below the floor at the enlargement: it is no larger than its squares
// need, and centred across a window `across` pixels wide.
struct PlacedGrid {
    QRect grid;
    int square = 0;
};
PlacedGrid fitGridInPlace(const QRect& place, int rows, int cols, int frame, double enlargement,
                          int across);

// The columns of the grid on screen: those the trimmed grid hides have no width.
int visibleColumns(const GridModel& grid);
// A puzzle view with a grid to show fills the window; the editor and an empty window keep
// the places the screen scaling gave them.
bool puzzleFillsWindow(const ShownPuzzle& shown, const MainFormModel& form);

} // namespace quillory
