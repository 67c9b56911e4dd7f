#include "shell/EditorReflow.h"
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
    void editorPanelFitsTheWindow_data();
    void editorPanelFitsTheWindow();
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
    // Each list needs 164 px at 100 % for four rows, 336 at 200 % (a pixel more per row
    // for rounding); the heading takes 88. Under the grid the lists leave it too little
    // height at 200 %, so one list at a time stands beside it, from top to bottom, where
    // the grid keeps five rows of its squares in view.
    QTest::addRow("100 %%: both") << QSize(1366, 650) << 1.0 << 0 << false << 4;
    QTest::addRow("200 %%, room for squares twice as large: both")
        << QSize(1600, 1700) << 2.0 << 0 << false << 4;
    QTest::addRow("200 %%: the first list") << QSize(1366, 650) << 2.0 << 0 << true << 4;
    QTest::addRow("200 %%: the second list") << QSize(1366, 650) << 2.0 << 1 << true << 4;
    // 332 px under the heading: at squares twice their size the grid would show four
    // rows; the squares shrink to show five.
    QTest::addRow("200 %%, low room: the squares shrink")
        << QSize(1366, 420) << 2.0 << 0 << true << 4;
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
    // The grid never leaves the window: it keeps five rows and columns of whole squares.
    QVERIFY(out.grid.height() >= kGridSquaresAtLeast * out.square + 2);
    QVERIFY(out.grid.width() >= kGridSquaresAtLeast * out.square + 2);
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

// The editor's panel as designed, doubled: 1218 px wide, two combo boxes across it, then
// two labels over two boxes side by side, then the two buttons.
EditorPanel designedEditor(int captionNeeds) {
    EditorPanel panel;
    panel.size = QSize(1218, 322);
    panel.places = {{QRect(0, 0, 1218, 64), QRect(0, 80, 1218, 64), QRect(0, 144, 258, 48),
                     QRect(0, 192, 562, 58), QRect(624, 144, 258, 48), QRect(624, 192, 594, 58),
                     QRect(352, 256, 162, 64), QRect(656, 256, 162, 66)}};
    panel.needed = {0, 0, captionNeeds, 0, captionNeeds, 0, captionNeeds / 2, captionNeeds / 2};
    return panel;
}

void PuzzleLayoutTest::editorPanelFitsTheWindow_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("captionNeeds");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("stacked");
    QTest::addRow("wide window: as designed") << 1300 << 200 << false << false;
    QTest::addRow("narrower, captions fit: squeezed") << 1000 << 200 << true << false;
    QTest::addRow("narrower, captions cut: one under the other") << 1000 << 240 << true << true;
    QTest::addRow("narrow window: the buttons too") << 300 << 240 << true << true;
}

// Nothing of the editor passes the window's right edge, no caption is cut, and no two
// controls overlap.
void PuzzleLayoutTest::editorPanelFitsTheWindow() {
    QFETCH(int, width);
    QFETCH(int, captionNeeds);
    QFETCH(bool, changed);
    QFETCH(bool, stacked);
    const EditorPanel panel = designedEditor(captionNeeds);
    const ReflowedEditor out = reflowEditor(panel, width);
    QCOMPARE(out.stacked, stacked);
    QCOMPARE(out.size != panel.size, changed);
    QVERIFY(out.size.width() <= width);
    for (int i = 0; i < kEditorControls; ++i) {
        const QRect r = out.places.places[i];
        QVERIFY(QRect(QPoint(0, 0), out.size).contains(r));
        QVERIFY2(r.width() >= std::min(width, panel.needed[i]), qPrintable(QString::number(i)));
        QCOMPARE(r.height(), panel.places.places[i].height());
        for (int j = 0; j < i; ++j)
            QVERIFY2(!r.intersects(out.places.places[j]),
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }
    // One under the other, each label stays over its own box.
    if (stacked) {
        QCOMPARE(out.places[EditorControl::WordBox].top(),
                 out.places[EditorControl::WordLabel].bottom() + 1 + kLayoutGap);
        QCOMPARE(out.places[EditorControl::ClueBox].top(),
                 out.places[EditorControl::ClueLabel].bottom() + 1 + kLayoutGap);
    }
}

QTEST_GUILESS_MAIN(PuzzleLayoutTest)
#include "tst_puzzlelayout.moc"
