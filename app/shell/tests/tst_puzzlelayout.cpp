#include "shell/PuzzleLayout.h"

#include <QTest>

#include <cmath>

using namespace quillory;

namespace {

// A list whose rows are each `rowHeight` pixels at 100 %, whatever the width, in a
// frame of 2 pixels.
ListNeeds rowsOf(int rows, int rowHeight, int widest) {
    return {rows, widest, [rowHeight](int, int shown) { return shown * rowHeight + 4; }};
}

PuzzleLayoutInput room(QSize area, int rows, int cols, double enlargement = 1.0) {
    PuzzleLayoutInput in;
    in.area = area;
    in.titleHeight = 40;
    in.gridRows = rows;
    in.gridCols = cols;
    in.gridFrame = 2;
    in.enlargement = enlargement;
    in.lists = {rowsOf(6, 40, 600), rowsOf(4, 40, 500)};
    return in;
}

bool inside(const QRect& r, QSize area) {
    return QRect(QPoint(0, 0), area).contains(r);
}

} // namespace

class PuzzleLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void gridAndListsShareTheRoom_data();
    void gridAndListsShareTheRoom();
    void largerAndSmallerMoveTheSquares();
    void enlargedListsTakeTurns_data();
    void enlargedListsTakeTurns();
    void editorGridFitsItsPlace_data();
    void editorGridFitsItsPlace();
};

void PuzzleLayoutTest::gridAndListsShareTheRoom_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("square");
    // The title takes 40 + 8 of the height. Under the grid the lists take four rows
    // (164 + 8) of the height; beside it they take the width the grid leaves at its
    // tallest squares, from a quarter of the width up to their widest row (600).
    QTest::addRow("wide screen, small grid")
        << QSize(1366, 650) << 9 << 11 << true << true << (602 - 2) / 9;
    QTest::addRow("tall window, small grid")
        << QSize(700, 1200) << 9 << 11 << false << true << (700 - 2) / 11;
    QTest::addRow("largest grid, full screen")
        << QSize(1920, 940) << 24 << 30 << true << true << (892 - 2) / 24;
    // Squares 37 high leave the lists 504 px: narrower than their widest row.
    QTest::addRow("widest grid, full screen")
        << QSize(1920, 940) << 24 << 38 << true << true << (892 - 2) / 24;
    QTest::addRow("largest grid, small window")
        << QSize(640, 480) << 24 << 38 << true << false << kSquareFloorPx;
}

// The squares are the largest at which the whole grid fits what the lists leave, each
// list keeps its first rows in view, and nothing leaves the room unless the grid has to
// scroll at the smallest readable size.
void PuzzleLayoutTest::gridAndListsShareTheRoom() {
    QFETCH(QSize, area);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, beside);
    QFETCH(bool, whole);
    QFETCH(int, square);
    const PuzzleLayoutInput in = room(area, rows, cols);
    const PuzzleLayout out = layOutPuzzle(in);
    QCOMPARE(out.listsBeside, beside);
    QCOMPARE(out.gridWhole, whole);
    QVERIFY(inside(out.grid, area));
    QVERIFY(!out.grid.intersects(out.title));
    for (int i = 0; i < 2; ++i) {
        QVERIFY(inside(out.lists[i], area));
        QVERIFY(!out.lists[i].intersects(out.grid));
        if (whole) {
            const int need = in.lists[i].height(out.lists[i].width(),
                                                std::min(in.lists[i].rows, kListRowsShown));
            QVERIFY2(out.lists[i].height() >= need,
                     qPrintable(QStringLiteral("list %1: %2 px for %3")
                                    .arg(i)
                                    .arg(out.lists[i].height())
                                    .arg(need)));
        }
    }
    QVERIFY(!out.lists[0].intersects(out.lists[1]));
    QCOMPARE(out.square, square);
    if (whole)
        QCOMPARE(out.grid.size(), QSize(cols * out.square + 2, rows * out.square + 2));
}

// Each step larger makes the squares larger, even past the room up and down (the grid
// then scrolls) until the grid is as wide as its room; each step smaller makes them
// smaller, down to the floor at that size.
void PuzzleLayoutTest::largerAndSmallerMoveTheSquares() {
    int previous = 0;
    for (const double step : {0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0}) {
        const PuzzleLayout out = layOutPuzzle(room(QSize(1366, 650), 9, 11, step));
        const int listsWidth = std::max(out.lists[0].width(), out.lists[1].width());
        const int unused = 1366 - out.grid.width() - (out.listsBeside ? listsWidth + 8 : 0);
        QVERIFY2(out.square > previous || unused < 11,
                 qPrintable(QStringLiteral("%1 px at %2").arg(out.square).arg(step)));
        QVERIFY(out.grid.width() <= 1366 - (out.listsBeside ? listsWidth + 8 : 0));
        previous = out.square;
        QVERIFY(inside(out.grid, QSize(1366, 650)));
        QVERIFY(out.lists[0].isEmpty() || inside(out.lists[0], QSize(1366, 650)));
        QVERIFY(out.lists[1].isEmpty() || inside(out.lists[1], QSize(1366, 650)));
    }
}

void PuzzleLayoutTest::enlargedListsTakeTurns_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("enlargement");
    QTest::addColumn<int>("listShown");
    QTest::addColumn<bool>("oneList");
    QTest::addColumn<int>("rowsKept");
    // Under the grid each list needs 164 px at 100 % for four rows, 328 at 200 %; the
    // grid keeps three rows of its squares, here 124 px at 200 %. Where both lists do
    // not leave it that, one list at a time keeps its heading and two clues.
    QTest::addRow("100 %%: both") << QSize(1366, 650) << 1.0 << 0 << false << 4;
    QTest::addRow("200 %%, tall room: both") << QSize(1366, 900) << 2.0 << 0 << false << 4;
    QTest::addRow("200 %%: the first list") << QSize(1366, 650) << 2.0 << 0 << true << 3;
    QTest::addRow("200 %%: the second list") << QSize(1366, 650) << 2.0 << 1 << true << 3;
}

void PuzzleLayoutTest::enlargedListsTakeTurns() {
    QFETCH(QSize, area);
    QFETCH(double, enlargement);
    QFETCH(int, listShown);
    QFETCH(bool, oneList);
    QFETCH(int, rowsKept);
    PuzzleLayoutInput in = room(area, 9, 11, enlargement);
    in.listShown = listShown;
    const PuzzleLayout out = layOutPuzzle(in);
    QCOMPARE(out.oneList, oneList);
    QVERIFY(inside(out.grid, area));
    QVERIFY(out.grid.width() <= area.width());
    for (int i = 0; i < 2; ++i) {
        if (oneList && i != listShown) {
            QVERIFY(out.lists[i].isEmpty());
            continue;
        }
        QVERIFY(inside(out.lists[i], area));
        QVERIFY(!out.lists[i].intersects(out.grid));
        const int need = static_cast<int>(
            std::ceil(in.lists[i].height(out.lists[i].width(), rowsKept) * enlargement));
        QVERIFY2(out.lists[i].height() >= need,
                 qPrintable(QStringLiteral("%1 px for %2").arg(out.lists[i].height()).arg(need)));
    }
    // The grid keeps three rows of squares in view when there is room for both lists.
    if (!oneList)
        QVERIFY(out.grid.height() >= 3 * out.square + 2);
}

void PuzzleLayoutTest::editorGridFitsItsPlace_data() {
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("enlargement");
    QTest::addColumn<QRect>("grid");
    QTest::addColumn<int>("square");
    // A 5 by 5 grid with a frame of 2, in a window 400 wide.
    QTest::addRow("room to spare: squares fill the height, centred")
        << QRect(10, 30, 300, 200) << 1.0 << QRect(101, 30, 197, 197) << 39;
    QTest::addRow("too small: the floor, and the grid scrolls in its place")
        << QRect(10, 30, 100, 100) << 1.0 << QRect(150, 30, 100, 100) << 24;
    QTest::addRow("enlarged: the floor grows with it")
        << QRect(10, 30, 300, 200) << 2.0 << QRect(79, 30, 242, 200) << 48;
    QTest::addRow("wider than the window: from its left edge")
        << QRect(0, 0, 600, 900) << 1.0 << QRect(0, 0, 597, 597) << 119;
}

void PuzzleLayoutTest::editorGridFitsItsPlace() {
    QFETCH(QRect, place);
    QFETCH(double, enlargement);
    QFETCH(QRect, grid);
    QFETCH(int, square);
    const PlacedGrid placed = fitGridInPlace(place, 5, 5, 2, enlargement, 400);
    QCOMPARE(placed.grid, grid);
    QCOMPARE(placed.square, square);
}

QTEST_GUILESS_MAIN(PuzzleLayoutTest)
#include "tst_puzzlelayout.moc"
