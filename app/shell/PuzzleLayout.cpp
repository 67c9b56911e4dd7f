#include "shell/PuzzleLayout.h"

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

// Which lists are in view and how many of their first rows each keeps whole.
struct ListsWanted {
    int only = -1; // the one list in view, or -1 for both
    int rows = kListRowsShown;
    bool wants(int list) const { return only < 0 || only == list; }
};

// The room left for the grid and for the lists in one arrangement, at one enlargement.
struct Arrangement {
    bool beside = false;
    ListsWanted wanted;
    int titleHeight = 0;
    int bodyTop = 0; // the grid's top, under the heading and the clue line
    QRect gridArea;
    int listWidth = 0;
    std::array<int, 2> listNeed{};
    int fit = 0; // the largest square at which the whole grid fits the grid's area
};

int scaledUp(double px, double factor) {
    return static_cast<int>(std::ceil(px * factor));
}

int listNeed(const PuzzleLayoutInput& in, int list, int width, double e, const ListsWanted& w) {
    const ListNeeds& needs = in.lists[list];
    if (!w.wants(list) || needs.rows <= 0 || !needs.height)
        return 0;
    const int rows = std::min(needs.rows, w.rows);
    // A font enlarged does not scale its rows exactly: each may come out a pixel or two
    // taller than the height at 100 % times the enlargement.
    const int rounding = rows * static_cast<int>(std::ceil(e));
    return scaledUp(needs.height(static_cast<int>(width / e), rows), e) + rounding;
}

int clueAt(const PuzzleLayoutInput& in, int width, double e) {
    return in.clueHeight ? scaledUp(std::max(0, in.clueHeight(static_cast<int>(width / e))), e) : 0;
}

// The heading, then the clue line when there is one, each followed by a gap.
int topOver(int titleHeight, int clue) {
    return titleHeight + kLayoutGap + (clue > 0 ? clue + kLayoutGap : 0);
}

int fitIn(const PuzzleLayoutInput& in, const QRect& area) {
    const int across = (area.width() - in.gridFrame) / in.gridCols;
    const int down = (area.height() - in.gridFrame) / in.gridRows;
    return std::max(0, std::min(across, down));
}

Arrangement below(const PuzzleLayoutInput& in, double e, const ListsWanted& w) {
    Arrangement a;
    a.wanted = w;
    const int width = in.area.width();
    a.titleHeight = scaledUp(in.titleHeight, e);
    a.bodyTop = topOver(a.titleHeight, clueAt(in, width, e));
    a.listWidth = w.only < 0 ? (width - kLayoutGap) / 2 : width;
    for (int i = 0; i < 2; ++i)
        a.listNeed[i] = listNeed(in, i, a.listWidth, e, w);
    const int listHeight = std::max(a.listNeed[0], a.listNeed[1]);
    a.gridArea = QRect(0, a.bodyTop, width, in.area.height() - a.bodyTop - listHeight - kLayoutGap);
    a.fit = fitIn(in, a.gridArea);
    return a;
}

int listsTogether(const Arrangement& a) {
    return a.listNeed[0] + a.listNeed[1] + (a.wanted.only < 0 ? kLayoutGap : 0);
}

// `wanted` is the square the student's enlargement asks for, if any: the lists then leave
// the grid the width of its squares at that size, the grid scrolling up and down.
Arrangement beside(const PuzzleLayoutInput& in, double e, const ListsWanted& w, int wanted = 0) {
    Arrangement a;
    a.beside = true;
    a.wanted = w;
    const int width = in.area.width();
    const int height = in.area.height();
    a.titleHeight = scaledUp(in.titleHeight, e);
    // The lists take the width the grid leaves once its squares are as tall as the
    // height allows, between a readable width (at least a quarter of the window's) and
    // their widest row (at most 45 %).
    const int widest = scaledUp(std::max(in.lists[0].widest, in.lists[1].widest), e);
    const int readable = scaledUp(std::max(in.lists[0].readable, in.lists[1].readable), e);
    const int narrowest = std::min(std::max(width / 4, readable), width * 9 / 20);
    const int widestAllowed = std::clamp(widest, narrowest, std::max(narrowest, width * 9 / 20));
    const int roughTop = topOver(a.titleHeight, clueAt(in, width / 2, e));
    const int tallest = std::max(wanted, (height - roughTop - in.gridFrame) / in.gridRows);
    const bool scrolls = in.gridRows * tallest + in.gridFrame > height - roughTop;
    const int gridWidth = in.gridCols * tallest + in.gridFrame + (scrolls ? in.gridScrollBar : 0);
    a.listWidth = std::clamp(width - kLayoutGap - gridWidth, narrowest, widestAllowed);
    // Rows wrap in a narrow list: it widens until both lists show their first rows.
    for (;;) {
        for (int i = 0; i < 2; ++i)
            a.listNeed[i] = listNeed(in, i, a.listWidth, e, w);
        const bool fits = listsTogether(a) <= height;
        if (fits || a.listWidth >= widestAllowed)
            break;
        a.listWidth = std::min(widestAllowed, a.listWidth + width / 40);
    }
    const int column = width - a.listWidth - kLayoutGap;
    a.bodyTop = topOver(a.titleHeight, clueAt(in, column, e));
    a.gridArea = QRect(0, a.bodyTop, column, height - a.bodyTop);
    a.fit = fitIn(in, a.gridArea);
    return a;
}

// Lists whose rows do not all fit are kept at their share; the rest of the room is
// shared out between them.
std::array<int, 2> shareHeight(int room, const std::array<int, 2>& need) {
    const int spare = room - need[0] - need[1] - kLayoutGap;
    if (spare < 0)
        return {(room - kLayoutGap) / 2, room - kLayoutGap - (room - kLayoutGap) / 2};
    return {need[0] + spare / 2, need[1] + spare - spare / 2};
}

void placeBelow(const PuzzleLayoutInput& in, const Arrangement& a, PuzzleLayout& out) {
    const double e = in.enlargement > 0 ? in.enlargement : 1.0;
    const int width = in.area.width();
    out.title = QRect(0, 0, width, a.titleHeight);
    out.clue = QRect(0, a.titleHeight + kLayoutGap, width, clueAt(in, width, e));
    const int gridHeight = in.gridRows * out.square + in.gridFrame;
    const int gridWidth = in.gridCols * out.square + in.gridFrame +
                          (gridHeight > a.gridArea.height() ? in.gridScrollBar : 0);
    out.gridWhole = gridWidth <= width && gridHeight <= a.gridArea.height();
    const int shownWidth = std::min(gridWidth, width);
    const int shownHeight = std::max(0, std::min(gridHeight, a.gridArea.height()));
    out.grid = QRect((width - shownWidth) / 2, a.bodyTop, shownWidth, shownHeight);
    const int listTop = out.grid.bottom() + 1 + kLayoutGap;
    const int listHeight = std::max(0, in.area.height() - listTop);
    if (a.wanted.only >= 0) {
        out.lists[a.wanted.only] = QRect(0, listTop, width, listHeight);
        return;
    }
    out.lists[0] = QRect(0, listTop, a.listWidth, listHeight);
    out.lists[1] =
        QRect(a.listWidth + kLayoutGap, listTop, width - a.listWidth - kLayoutGap, listHeight);
}

// The lists stand from the top to the bottom of the room; the heading and the clue line
// stand over the grid, as wide as the room the lists leave.
void placeBeside(const PuzzleLayoutInput& in, const Arrangement& a, PuzzleLayout& out) {
    const double e = in.enlargement > 0 ? in.enlargement : 1.0;
    const int width = in.area.width();
    const int height = in.area.height();
    const int gridHeight = in.gridRows * out.square + in.gridFrame;
    const int gridWidth = in.gridCols * out.square + in.gridFrame +
                          (gridHeight > a.gridArea.height() ? in.gridScrollBar : 0);
    const int shownWidth = std::min(gridWidth, a.gridArea.width());
    // Lists may take the width the grid leaves, up to what their widest row needs, unless
    // the clue line over the grid would then need another line.
    const int widest = scaledUp(std::max(in.lists[0].widest, in.lists[1].widest), e);
    int listWidth = std::max(a.listWidth, std::min(widest, width - shownWidth - kLayoutGap));
    if (clueAt(in, width - listWidth - kLayoutGap, e) > clueAt(in, a.gridArea.width(), e))
        listWidth = a.listWidth;
    const int listLeft = width - listWidth;
    const int column = listLeft - kLayoutGap;
    const int clue = clueAt(in, column, e);
    const int top = topOver(a.titleHeight, clue);
    out.title = QRect(0, 0, column, a.titleHeight);
    out.clue = QRect(0, a.titleHeight + kLayoutGap, column, clue);
    out.gridWhole = gridWidth <= a.gridArea.width() && gridHeight <= height - top;
    const int left = std::max(0, (column - shownWidth) / 2);
    out.grid = QRect(left, top, shownWidth, std::max(0, std::min(gridHeight, height - top)));
    const int listWidthShown = std::min(listWidth, width - listLeft);
    if (a.wanted.only >= 0) {
        out.lists[a.wanted.only] = QRect(listLeft, 0, listWidthShown, height);
        return;
    }
    const std::array<int, 2> heights = shareHeight(height, a.listNeed);
    out.lists[0] = QRect(listLeft, 0, listWidthShown, heights[0]);
    out.lists[1] = QRect(listLeft, heights[0] + kLayoutGap, listWidthShown, heights[1]);
}

Arrangement betterFit(const PuzzleLayoutInput& in, double e, const ListsWanted& w) {
    const Arrangement under = below(in, e, w);
    const Arrangement side = beside(in, e, w);
    return side.fit > under.fit ? side : under;
}

// One arrangement with its squares, and how much of the grid they leave in view.
struct Option {
    Arrangement arrangement;
    int square = 0;
    int rowsInView = 0;
    int colsInView = 0;
    // No square is out of view to the right: the grid never scrolls sideways.
    bool fitsAcross = false;
    // The grid keeps at least its usable rows and columns of whole squares in view,
    // and the lists their first rows.
    bool usable = false;
};

int wantedSquare(int atFullSize, double e) {
    return static_cast<int>(std::lround(std::max(atFullSize, kSquareFloorPx) * e));
}

int gridBar(const PuzzleLayoutInput& in, const Arrangement& a, int square) {
    return in.gridRows * square + in.gridFrame > a.gridArea.height() ? in.gridScrollBar : 0;
}

// Smaller shrinks the squares too, although smaller lists would leave them more room.
// Larger grows them past the room up and down, but not past its width, since a row read
// across must not need sideways scrolling. When `shrinkToShow`, enlarged squares also
// shrink until the usable number of rows is in view.
Option optionFor(const PuzzleLayoutInput& in, const Arrangement& a, double e, int atFullSize,
                 bool shrinkToShow) {
    const int scaled = wantedSquare(atFullSize, e);
    int square = e >= 1.0 ? std::max(a.fit, scaled) : scaled;
    const int rowsWanted = std::min(in.gridRows, kGridSquaresAtLeast);
    const auto across = [&] {
        return (a.gridArea.width() - in.gridFrame - gridBar(in, a, square)) / in.gridCols;
    };
    // Shrunk, the squares never come out much smaller than at 100 % (three quarters of
    // it), unless the width allows no more.
    if (shrinkToShow && e > 1.0) {
        // A pixel or two to spare for the rounding of enlarged heights.
        const int shown = (a.gridArea.height() - in.gridFrame - 2) / rowsWanted;
        square = std::max(std::min(square, shown), std::min(atFullSize * 3 / 4, across()));
    }
    square = std::max(kSquareFloorPx, std::min(square, across()));
    Option o;
    o.arrangement = a;
    o.square = square;
    o.rowsInView = std::max(0, a.gridArea.height() - in.gridFrame) / square;
    o.colsInView = std::max(0, a.gridArea.width() - in.gridFrame - gridBar(in, a, square)) / square;
    // Beside the grid the lists share its height, and must keep their first rows there.
    const bool listsFit = !a.beside || listsTogether(a) <= in.area.height();
    o.fitsAcross = o.colsInView >= in.gridCols;
    o.usable = listsFit && o.fitsAcross && o.rowsInView >= rowsWanted;
    return o;
}

// The better of the lists under and beside the grid: the one the grid can be used in,
// then the one with the larger squares, then the one that shows more of the grid.
Option betterOption(const Option& a, const Option& b) {
    if (a.usable != b.usable)
        return a.usable ? a : b;
    if (a.fitsAcross != b.fitsAcross)
        return a.fitsAcross ? a : b;
    if (!a.usable &&
        std::min(a.rowsInView, kGridSquaresAtLeast) != std::min(b.rowsInView, kGridSquaresAtLeast))
        return a.rowsInView > b.rowsInView ? a : b;
    if (a.square != b.square)
        return a.square > b.square ? a : b;
    return a.rowsInView * a.colsInView >= b.rowsInView * b.colsInView ? a : b;
}

Option bestOption(const PuzzleLayoutInput& in, double e, const ListsWanted& w, int atFullSize,
                  bool shrinkToShow) {
    const Option under = optionFor(in, below(in, e, w), e, atFullSize, shrinkToShow);
    const int wanted = e > 1.0 ? wantedSquare(atFullSize, e) : 0;
    const Option side = optionFor(in, beside(in, e, w, wanted), e, atFullSize, shrinkToShow);
    // At 100 % or less the squares come from the room, so the arrangement in which the
    // whole grid fits at the larger squares wins a tie.
    if (e <= 1.0 && under.usable == side.usable && under.square == side.square)
        return betterFit(in, e, w).beside ? side : under;
    return betterOption(under, side);
}

// Both lists with their first rows; else one list at a time with its first rows, then
// with its heading and two clues; and when even that leaves the grid too few squares in
// view, one list with squares small enough for the grid's usable rows.
Option chooseOption(const PuzzleLayoutInput& in, double e, int atFullSize) {
    const Option both = bestOption(in, e, ListsWanted{}, atFullSize, false);
    // Enlarged, both lists stay only while the squares come out (nearly) as large as asked,
    // or as wide as the window allows: the student who asks for larger sees a larger grid.
    const int widestSquare = (in.area.width() - in.gridFrame - in.gridScrollBar) / in.gridCols;
    const int asked = std::min(wantedSquare(atFullSize, e), widestSquare);
    const bool grows = e <= 1.0 || both.square * 10 >= asked * 9;
    if (both.usable && grows)
        return both;
    const int only = in.listShown == 1 ? 1 : 0;
    for (const bool shrink : {false, true}) {
        for (const int rows : {kListRowsShown, kListRowsAtLeast}) {
            const Option one = bestOption(in, e, ListsWanted{only, rows}, atFullSize, shrink);
            if (one.usable)
                return one;
        }
    }
    // The grid's usable rows come before the list's second clue: the clue at the cursor
    // is in the line over the grid all the same.
    const Option last =
        bestOption(in, e, ListsWanted{only, kListRowsAtLeast - 1}, atFullSize, true);
    // Both lists stay when one at a time gains the grid nothing: when both already leave
    // it its rows at smaller squares, or when the grid is too wide for the window anyway.
    if (last.usable || (last.fitsAcross && !both.usable))
        return last;
    return both;
}

} // namespace

PuzzleLayout layOutPuzzle(const PuzzleLayoutInput& input) {
    PuzzleLayout out;
    if (input.gridRows <= 0 || input.gridCols <= 0 || input.area.isEmpty())
        return out;
    const double e = input.enlargement > 0 ? input.enlargement : 1.0;
    const int atFullSize = betterFit(input, 1.0, ListsWanted{}).fit;
    const Option chosen = chooseOption(input, e, atFullSize);
    const Arrangement& a = chosen.arrangement;
    out.square = chosen.square;
    out.oneList = a.wanted.only >= 0;
    out.listsBeside = a.beside;
    if (a.beside)
        placeBeside(input, a, out);
    else
        placeBelow(input, a, out);
    return out;
}

PlacedGrid fitGridInPlace(const QRect& place, int rows, int cols, int frame, double enlargement,
                          int across) {
    const int fit = std::min((place.width() - frame) / cols, (place.height() - frame) / rows);
    const int square = std::max(fit, static_cast<int>(std::lround(kSquareFloorPx * enlargement)));
    const QSize size(std::min(place.width(), cols * square + frame),
                     std::min(place.height(), rows * square + frame));
    return {QRect(QPoint(std::max(0, (across - size.width()) / 2), place.top()), size), square};
}

int visibleColumns(const GridModel& grid) {
    int count = 0;
    for (int c = 0; c < grid.cols(); ++c)
        count += grid.colWidth(c) > 0 ? 1 : 0;
    return count;
}

bool puzzleFillsWindow(const ShownPuzzle& shown, const MainFormModel& form) {
    return shown.anyShown() && form.gridControl.isVisible() && form.grid.rows() > 0 &&
           visibleColumns(form.grid) > 0;
}

} // namespace quillory
