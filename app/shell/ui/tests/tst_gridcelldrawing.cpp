// One square of the grid drawn as the grid draws it, into an image a margin larger than
// the square: what a student sees of the letter, the clue number and the cursor.
#include "play/PlayContext.h"
#include "shell/PuzzleLayout.h"
#include "shell/views/GridCellDelegate.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

using namespace quillory;

namespace {

constexpr int kMargin = 12;
const QColor kOutside(255, 0, 255);
// The smallest square: the floor at the smallest enlargement, 70 %.
const int kSmallest = qRound(kSquareFloorPx * 0.7);
// A three-letter list at 300 % on a large screen.
constexpr int kLargest = 400;

QImage render(int square, const QString& text, const QColor& fill = Qt::white,
              QStyle::State state = QStyle::State_None) {
    QStandardItemModel model(1, 1);
    auto* item = new QStandardItem(text);
    item->setData(fill, Qt::BackgroundRole);
    item->setData(QColor(Qt::black), Qt::ForegroundRole);
    QFont font;
    font.setPointSizeF(4); // what a crossword's number cell holds
    item->setData(font, Qt::FontRole);
    model.setItem(0, 0, item);
    QImage image(square + 2 * kMargin, square + 2 * kMargin, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(kMargin, kMargin, square, square);
    option.state = state;
    GridCellDelegate().paint(&painter, option, model.index(0, 0));
    return image;
}

QRect cellIn(int square) {
    return QRect(kMargin, kMargin, square, square);
}

// The dark pixels of the square, leaving out its one-pixel grey border.
QRect inkOf(const QImage& image, int square) {
    QRect ink;
    const QRect inside = cellIn(square).adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Pixels that differ between two drawings of the same square.
QRect differenceOf(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

bool untouchedOutside(const QImage& image, int square) {
    const QRect cell = cellIn(square);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!cell.contains(x, y) && image.pixelColor(x, y) != kOutside)
                return false;
        }
    }
    return true;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class GridCellDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void letterAndNumberStayInTheirSquare_data();
    void letterAndNumberStayInTheirSquare();
    void cursorFrameStandsOutOnEveryCell_data();
    void cursorFrameStandsOutOnEveryCell();
};

void GridCellDrawingTest::letterAndNumberStayInTheirSquare_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("letter");
    for (const int square : {kSmallest, kSquareFloorPx, 40, 95, kLargest}) {
        // The widest capital, and two that reach below the line.
        for (const QString letter : {"W", "Q", "J"})
            QTest::addRow("%d px, %s", square, qPrintable(letter)) << square << letter;
    }
}

// The typed letter and the two-digit number stay inside the square and clear of the
// cursor's frame, the letter never touches the number, and letters stand about two
// thirds of the square's height (or as wide as the square, for a wide letter).
void GridCellDrawingTest::letterAndNumberStayInTheirSquare() {
    QFETCH(int, square);
    QFETCH(QString, letter);
    const int frame = cursorFrameWidth(square);
    const QRect clear = cellIn(square).adjusted(frame, frame, -frame, -frame);

    const QImage numberOnly = render(square, QStringLiteral("88"));
    const QImage numbered = render(square, QStringLiteral("88 ") + letter);
    const QImage plain = render(square, letter);
    for (const QImage* image : {&numberOnly, &numbered, &plain})
        QVERIFY(untouchedOutside(*image, square));

    const QRect number = inkOf(numberOnly, square);
    const QRect typed = differenceOf(numberOnly, numbered);
    QVERIFY2(!number.isEmpty() && !typed.isEmpty(), "nothing drawn");
    QVERIFY2(clear.contains(number), qPrintable(describe(number)));
    QVERIFY2(clear.contains(typed), qPrintable(describe(typed)));
    QVERIFY2(!number.intersects(typed),
             qPrintable(describe(number) + QStringLiteral(" and ") + describe(typed)));
    // The number takes the top-left corner.
    QVERIFY(number.top() - clear.top() <= 2 && number.left() - clear.left() <= 2);

    const QRect alone = inkOf(plain, square);
    QVERIFY2(clear.contains(alone), qPrintable(describe(alone)));
    // A capital stands two thirds of the square high; every other letter is as tall,
    // unless it is so wide (W) that the square's width stops it first (within the
    // pixels that smoothing leaves pale).
    const int capital = inkOf(render(square, QStringLiteral("E")), square).height();
    QVERIFY2(
        capital >= square * 0.6 - 1 && capital <= square * 2 / 3 + 1,
        qPrintable(QStringLiteral("%1 px capital in a %2 px square").arg(capital).arg(square)));
    const int nearlyAll = clear.width() - std::max(3, clear.width() / 10);
    QVERIFY2(alone.height() >= capital - 1 || alone.width() >= nearlyAll,
             qPrintable(QStringLiteral("%1 by %2 px letter in a %3 px square, %4 px clear")
                            .arg(alone.width())
                            .arg(alone.height())
                            .arg(square)
                            .arg(clear.width())));
    if (square >= 40)
        QVERIFY2(typed.height() >= square / 2 || typed.width() >= nearlyAll,
                 qPrintable(QStringLiteral("%1 px letter under the number in a %2 px square")
                                .arg(typed.height())
                                .arg(square)));
}

void GridCellDrawingTest::cursorFrameStandsOutOnEveryCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("shown");
    QTest::addRow("blocked") << "*" << QColor(Qt::white) << false << QColor(Qt::black);
    QTest::addRow("empty") << " " << QColor(Qt::white) << false << QColor(Qt::white);
    QTest::addRow("typed") << "3 W" << QColor(Qt::white) << false << QColor(Qt::white);
    QTest::addRow("found") << "W" << kFoundGreen << false << kFoundGreen;
    QTest::addRow("selected") << "W" << QColor(Qt::white) << true << kSelectionFill;
}

// At 3:1 or more against the cell under it, and at least 3 pixels wide at 100 %, where
// the smallest square is the floor.
void GridCellDrawingTest::cursorFrameStandsOutOnEveryCell() {
    QFETCH(QString, text);
    QFETCH(QColor, fill);
    QFETCH(bool, selected);
    QFETCH(QColor, shown);
    const QColor frame = cursorFrameColour(shown);
    QVERIFY2(contrastRatio(frame, shown) >= 3.0,
             qPrintable(QString::number(contrastRatio(frame, shown))));
    const int square = kSquareFloorPx;
    QStyle::State state = QStyle::State_HasFocus;
    if (selected)
        state |= QStyle::State_Selected;
    const QImage image = render(square, text, fill, state);
    const QRect cell = cellIn(square);
    const int middle = kMargin + square / 2;
    for (int depth = 0; depth < 3; ++depth) {
        QCOMPARE(image.pixelColor(middle, cell.top() + depth), frame);
        QCOMPARE(image.pixelColor(middle, cell.bottom() - depth), frame);
        QCOMPARE(image.pixelColor(cell.left() + depth, middle), frame);
        QCOMPARE(image.pixelColor(cell.right() - depth, middle), frame);
    }
}

QTEST_MAIN(GridCellDrawingTest)
#include "tst_gridcelldrawing.moc"
