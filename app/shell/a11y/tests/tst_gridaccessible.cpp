// The grid as a screen reader sees it: only the cells on screen, named with the echo's
// words, and the cell under the cursor as the focused child after every move. (That each
// move is reported once is heard in the screen reader test: the events flow only with a
// screen reader's bus.)
#include "model/CellSpeech.h"
#include "shell/views/GridAccessible.h"
#include "shell/views/GridView.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>

using namespace quillory;

namespace {

// A trimmed crossword: two hidden columns on the left, then
//     *  1  *  *
//     2  .  A  .
//     *  .  *  *
void fillGrid(GridModel& grid) {
    const QStringList rows = {"***1**", "**2 A ", "*** **"};
    grid.beginBulkUpdate();
    grid.setRows(3);
    grid.setCols(6);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c) {
            const QChar shown = rows[r][c];
            PuzzleCell square;
            if (shown.isDigit()) {
                square.kind = CellKind::Numbered;
                square.number = shown.digitValue();
            } else if (shown != u'*') {
                square.kind = CellKind::Letter;
                square.typed = shown.isLetter() ? shown : QChar();
            }
            grid.setSquare(r, c, square);
        }
    }
    grid.endBulkUpdate();
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 0);
    grid.setCursor(0, 3);
}

} // namespace

class GridAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyCellsOnScreenAreCells();
    void aSquaresSiblingsAreItsRow();
    void theFocusedCellFollowsTheCursor_data();
    void theFocusedCellFollowsTheCursor();
    void programMovesMoveTheFocusedCell();
    void aReshapedGridGetsNewCells();
    void aSelectionSaysItsSquaresAreSelected();
    void aNumberedSquareSaysItsEntriesWithItsPlace();
    void theBrailleLineShowsThePlaceInShort();

private:
    QAccessibleTableInterface* table() const {
        return QAccessible::queryAccessibleInterface(view_)->tableInterface();
    }

    GridModel* grid_ = nullptr;
    GridView* view_ = nullptr;
};

void GridAccessibleTest::init() {
    grid_ = new GridModel;
    fillGrid(*grid_);
    view_ = new GridView(*grid_);
    view_->resize(400, 300);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_));
    // There is no window manager to activate it.
    QApplication::setActiveWindow(view_);
    view_->setFocus();
    QVERIFY(view_->hasFocus());
    QCoreApplication::processEvents();
}

void GridAccessibleTest::cleanup() {
    delete view_;
    delete grid_;
}

void GridAccessibleTest::onlyCellsOnScreenAreCells() {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view_);
    // A client area that is a table to whoever asks: a screen reader names a table, or a
    // pane of panes, again each time the focus comes back into it, where this goes unsaid.
    QCOMPARE(grid->role(), QAccessible::Client);
    QVERIFY(grid->tableInterface());
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(table()->columnCount(), 4);
    QStringList names;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            names << table()->cellAt(r, c)->text(QAccessible::Name).section(", row ", 0, 0);
    QCOMPARE(names, QStringList({"blocked", "1, empty", "blocked", "blocked", "2, empty", "empty",
                                 "A", "empty", "blocked", "empty", "blocked", "blocked"}));
    QAccessibleInterface* cell = table()->cellAt(1, 2);
    // An item, so that a screen reader reads one square per move, not its row; the square
    // and its place in one name, heard as one utterance.
    QCOMPARE(cell->role(), QAccessible::ListItem);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("A, row 2, column 3"));
    QVERIFY(cell->text(QAccessible::Description).isEmpty());
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
    QVERIFY(!table()->cellAt(0, 4));
    QVERIFY(!table()->cellAt(3, 0));
}

// Where Am I tells an item's place among its siblings: the squares of its row, so the
// place is its column out of the columns on screen, and the hidden ones are not counted.
void GridAccessibleTest::aSquaresSiblingsAreItsRow() {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view_);
    QCOMPARE(grid->childCount(), 3);
    QAccessibleInterface* row = grid->child(1);
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::Pane);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("row 2"));
    QCOMPARE(grid->indexOfChild(row), 1);
    QCOMPARE(row->parent(), grid);
    QCOMPARE(row->childCount(), 4);
    QAccessibleInterface* cell = table()->cellAt(1, 2);
    QCOMPARE(cell->parent(), row);
    QCOMPARE(row->child(2), cell);
    QCOMPARE(row->indexOfChild(cell), 2);
    QCOMPARE(row->indexOfChild(table()->cellAt(0, 2)), -1);
    QCOMPARE(grid->indexOfChild(cell), -1);
    QVERIFY(!grid->child(3));
    // Found where it is drawn, as a pointer or a magnifier asks.
    const QPoint middle = cell->rect().center();
    QCOMPARE(grid->childAt(middle.x(), middle.y()), row);
    QCOMPARE(row->childAt(middle.x(), middle.y()), cell);
    QVERIFY(row->rect().contains(table()->cellAt(1, 0)->rect()));
    QVERIFY(row->rect().contains(table()->cellAt(1, 3)->rect()));
}

void GridAccessibleTest::theFocusedCellFollowsTheCursor_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focused"); // name@row,column

    QTest::addRow("where the cursor starts") << QList<int>{} << "1, empty@0,1";
    QTest::addRow("down a column") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "empty@2,1";
    QTest::addRow("the bottom edge holds")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "empty@2,1";
    QTest::addRow("the hidden columns are not reached")
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left} << "blocked@0,0";
    QTest::addRow("along a row to the right edge")
        << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << "empty@1,3";
}

QString describe(QAccessibleInterface* cell) {
    if (!cell)
        return QStringLiteral("none");
    return QStringLiteral("%1@%2,%3")
        .arg(cell->text(QAccessible::Name).section(", row ", 0, 0))
        .arg(cell->tableCellInterface()->rowIndex())
        .arg(cell->tableCellInterface()->columnIndex());
}

void GridAccessibleTest::theFocusedCellFollowsTheCursor() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, focused);
    for (int key : keys)
        QTest::keyClick(view_, Qt::Key(key));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view_);
    QCOMPARE(describe(grid->focusChild()), focused);
    QVERIFY(grid->focusChild()->state().focused);
}

// Letter entry steps the cursor on from the logic; the screen reader follows that too.
void GridAccessibleTest::programMovesMoveTheFocusedCell() {
    grid_->setCursor(1, 4);
    QCOMPARE(describe(QAccessible::queryAccessibleInterface(view_)->focusChild()),
             QStringLiteral("A@1,2"));
    view_->clearFocus();
    QVERIFY(!QAccessible::queryAccessibleInterface(view_)->focusChild());
}

void GridAccessibleTest::aReshapedGridGetsNewCells() {
    QCOMPARE(table()->cellAt(0, 1)->text(QAccessible::Name), "1, empty, row 1, column 2");
    grid_->removeRow(0);
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(table()->cellAt(0, 1)->text(QAccessible::Name), "empty, row 1, column 2");
    QVERIFY(view_->currentIndex().isValid());
    grid_->setColWidth(2, 0);
    QCOMPARE(table()->columnCount(), 3);
    QCOMPARE(table()->cellAt(0, 0)->text(QAccessible::Name), "empty, row 1, column 1");
    // The position a student is told counts the rows and columns on screen.
    auto* accessible = static_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(view_));
    QCOMPARE(accessible->cellOf(view_->model()->index(0, 4))->text(QAccessible::Name),
             QStringLiteral("A, row 1, column 2"));
}

// Shift and the arrows select: the square the selection reaches is read as selected, and
// the squares it left are not; the cursor's one square alone is no selection.
// The one name a move makes the screen reader say holds the entries a square starts,
// between the square and its place; other squares say none.
void GridAccessibleTest::aNumberedSquareSaysItsEntriesWithItsPlace() {
    view_->setEntriesAt([](int row, int col) {
        if (row == 0 && col == 3)
            return QStringLiteral("1 down, 3 letters");
        if (row == 1 && col == 2)
            return QStringLiteral("2 across, 4 letters");
        return QString();
    });
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view_);
    QCOMPARE(grid->focusChild()->text(QAccessible::Name),
             "1, empty, 1 down, 3 letters, row 1, column 2");
    QTest::keyClick(view_, Qt::Key_Down);
    QCOMPARE(grid->focusChild()->text(QAccessible::Name), "empty, row 2, column 2");
    QTest::keyClick(view_, Qt::Key_Left);
    QCOMPARE(grid->focusChild()->text(QAccessible::Name),
             "2, empty, 2 across, 4 letters, row 2, column 1");
}

void GridAccessibleTest::aSelectionSaysItsSquaresAreSelected() {
    grid_->setCursor(1, 2);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view_);
    QCOMPARE(grid->focusChild()->text(QAccessible::Name), "2, empty, row 2, column 1");
    grid_->setSelectionCorner(1, 3); // as the play logic does for Shift+Right
    QCOMPARE(grid->focusChild()->text(QAccessible::Name), "empty, selected, row 2, column 2");
    QCOMPARE(table()->cellAt(1, 0)->text(QAccessible::Name), "2, empty, selected, row 2, column 1");
    QCOMPARE(table()->cellAt(1, 2)->text(QAccessible::Name), "A, row 2, column 3");
    grid_->setSelectionCorner(1, 2);
    QCOMPARE(grid->focusChild()->text(QAccessible::Name), "2, empty, row 2, column 1");
}

// A screen reader shows an item's text on the braille display and speaks its name: the
// text is the name with the place in short, whatever the square holds.
void GridAccessibleTest::theBrailleLineShowsThePlaceInShort() {
    view_->setEntriesAt([](int row, int col) {
        return row == 0 && col == 3 ? QStringLiteral("1 down, 3 letters") : QString();
    });
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view_);
    const auto braille = [](QAccessibleInterface* cell) {
        QAccessibleTextInterface* text = cell->textInterface();
        return text ? text->text(0, text->characterCount()) : QStringLiteral("no text");
    };
    QCOMPARE(braille(grid->focusChild()), "1, empty, 1 down, 3 letters, r1c2");
    QCOMPARE(braille(table()->cellAt(1, 2)), "A, r2c3");
    QCOMPARE(braille(table()->cellAt(2, 3)), "blocked, r3c4");
    QCOMPARE(table()->cellAt(1, 2)->textInterface()->text(3, 7), "r2c3");
    grid_->setCursor(1, 3);
    grid_->setSelectionCorner(1, 4);
    QCOMPARE(braille(grid->focusChild()), "A, selected, r2c3");
    // The place follows the rows and columns on screen.
    grid_->removeRow(0);
    QCOMPARE(braille(table()->cellAt(0, 2)), "A, r1c3");
    QCOMPARE(grid->childCount(), 2);
    QCOMPARE(grid->child(0)->text(QAccessible::Name), "row 1");
}

QTEST_MAIN(GridAccessibleTest)
#include "tst_gridaccessible.moc"
