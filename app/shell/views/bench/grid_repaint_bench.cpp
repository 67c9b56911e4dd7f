// How many squares the grid paints for one key, counted at the delegate's paint: an arrow
// key (with the colour set every key-down sets), a letter written into one square, and an
// entry of six squares marked found, on a 24 x 38 grid shown whole.
//   QT_QPA_PLATFORM=offscreen build/bin/grid_repaint_bench
#include "shell/views/GridCellDelegate.h"
#include "shell/views/GridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <cstdio>

using namespace quillory;

namespace {

constexpr int kRows = 24;
constexpr int kCols = 38;

class CountingDelegate : public GridCellDelegate {
public:
    using GridCellDelegate::GridCellDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++paints;
        GridCellDelegate::paint(painter, option, index);
    }
    mutable int paints = 0;
};

void fill(GridModel& grid) {
    grid.beginBulkUpdate();
    grid.setRows(kRows);
    grid.setCols(kCols);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c)
            grid.setText(r, c, (r + c) % 3 == 0 ? QStringLiteral("*") : QStringLiteral(" "));
    }
    grid.endBulkUpdate();
}

// The squares painted while the events of `change` are handled.
template <typename Change> int paintsFor(CountingDelegate& delegate, Change change) {
    QApplication::processEvents();
    delegate.paints = 0;
    change();
    QApplication::processEvents();
    return delegate.paints;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GridModel grid;
    fill(grid);
    GridView view(grid);
    CountingDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setSquareSize(20);
    view.resize(kCols * 20 + 40, kRows * 20 + 40);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    view.setFocus();
    grid.setCursor(5, 5);
    const int whole = paintsFor(delegate, [&view] { view.viewport()->repaint(); });
    int arrows = 0;
    constexpr int kKeys = 50;
    for (int k = 0; k < kKeys; ++k) {
        arrows += paintsFor(delegate, [&] {
            // Play's key-down sets the selection's colour on every key, then the grid
            // moves its cursor.
            grid.setSelectedForeColor(QColor(255, 0, 0));
            const Qt::Key key = k % 2 == 0 ? Qt::Key_Right : Qt::Key_Left;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
        });
    }
    const int letter = paintsFor(delegate, [&grid] { grid.setText(5, 6, QStringLiteral("A")); });
    const int found = paintsFor(delegate, [&grid] {
        for (int c = 10; c < 16; ++c) {
            GridModel::Cell cell = grid.cell(7, c);
            cell.found = true;
            grid.setCell(7, c, cell);
        }
    });
    std::printf("grid %d x %d, squares painted: whole grid %d, per arrow key %.1f (over %d keys), "
                "per letter %d, per entry of 6 found %d\n",
                kRows, kCols, whole, double(arrows) / kKeys, kKeys, letter, found);
    return 0;
}
