#include "model/GridModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillory;

class GridModelTest : public QObject {
    Q_OBJECT
private slots:
    void everyCursorMoveIsAnnounced();
    void clipboardTextOfTheSelection_data();
    void clipboardTextOfTheSelection();
    void removedRowsShiftTheRestUp();
    void visibilityFollowsSizesAndScrolling();
    void bulkUpdateIsOneReset();

private:
    static void fill(GridModel& grid, const QStringList& rows);
};

void GridModelTest::fill(GridModel& grid, const QStringList& rows) {
    grid.setRows(static_cast<int>(rows.size()));
    grid.setCols(static_cast<int>(rows[0].size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.setText(r, c, rows[r].mid(c, 1));
}

void GridModelTest::everyCursorMoveIsAnnounced() {
    GridModel grid;
    fill(grid, {"CAT", "*O*", "*W*"});
    QSignalSpy entered(&grid, &GridModel::cellEntered);
    grid.setCursor(1, 1);
    grid.setCursor(1, 1); // staying put is not a move
    grid.setCursor(2, 1);
    grid.setCursor(5, 5); // outside the grid: ignored
    QCOMPARE(entered.size(), 2);
    QCOMPARE(entered.last(), (QVariantList{2, 1}));
    QCOMPARE(grid.row(), 2);
}

void GridModelTest::clipboardTextOfTheSelection_data() {
    QTest::addColumn<QPoint>("cursor"); // (column, row)
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QString>("text");
    QTest::addRow("one cell") << QPoint(1, 0) << QPoint(1, 0) << "A";
    QTest::addRow("a row") << QPoint(0, 0) << QPoint(2, 0) << "C\tA\tT";
    QTest::addRow("a column upwards") << QPoint(1, 2) << QPoint(1, 0) << "A\rO\rW";
    QTest::addRow("a block") << QPoint(0, 0) << QPoint(1, 1) << "C\tA\r*\tO";
}

void GridModelTest::clipboardTextOfTheSelection() {
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, corner);
    QFETCH(QString, text);
    GridModel grid;
    fill(grid, {"CAT", "*O*", "*W*"});
    grid.setCursor(cursor.y(), cursor.x());
    grid.setSelectionCorner(corner.y(), corner.x());
    QCOMPARE(grid.clipboardText(), text);
}

void GridModelTest::removedRowsShiftTheRestUp() {
    GridModel grid;
    fill(grid, {"***", "CAT", "*O*"});
    grid.setRowHeight(2, 123);
    grid.setCursor(2, 1);
    grid.removeRow(0);
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.text(0, 0), QStringLiteral("C"));
    QCOMPARE(grid.rowHeight(1), 123);
    grid.removeRow(0);
    grid.removeRow(0);
    QCOMPARE(grid.rows(), 0);
    QCOMPARE(grid.text(0, 0), QString());
}

void GridModelTest::visibilityFollowsSizesAndScrolling() {
    GridModel grid;
    fill(grid, {"ABCD", "EFGH", "IJKL"});
    grid.setAllColWidths(400);
    grid.setAllRowHeights(400);
    grid.setColWidth(0, 0);
    grid.setViewportSize(1000, 850);
    QVERIFY(!grid.isColVisible(0)); // width 0 hides a column
    QVERIFY(grid.isColVisible(2));
    QVERIFY(!grid.isColVisible(3)); // only partly in view
    QVERIFY(grid.isRowVisible(1));
    QVERIFY(!grid.isRowVisible(2));
    grid.setTopRow(1);
    QVERIFY(!grid.isRowVisible(0));
    QVERIFY(grid.isRowVisible(2));
}

void GridModelTest::bulkUpdateIsOneReset() {
    GridModel grid;
    fill(grid, {"AB", "CD"});
    QSignalSpy changed(&grid, &GridModel::cellChanged);
    QSignalSpy reset(&grid, &GridModel::reset);
    grid.beginBulkUpdate();
    grid.setText(0, 0, "X");
    grid.setText(1, 1, "Y");
    grid.endBulkUpdate();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(grid.text(1, 1), QStringLiteral("Y"));
}

QTEST_GUILESS_MAIN(GridModelTest)
#include "tst_gridmodel.moc"
