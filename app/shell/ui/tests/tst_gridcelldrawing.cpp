// One square of the grid drawn as the grid draws it, into an image a margin larger than
// the square: what a student sees of the letter, the clue number and the cursor.
#include "shell/PuzzleLayout.h"
#include "shell/ui/ColourSchemes.h"
#include "shell/views/GridCellDelegate.h"
#include "shell/views/GridTableAdapter.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace quillory;

namespace {

constexpr int kMargin = 12;
const QColor kOutside(255, 0, 255);
// The smallest square: the floor at the smallest enlargement, 70 %.
const int kSmallest = qRound(kSquareFloorPx * 0.7);
// A three-letter list at 300 % on a large screen.
constexpr int kLargest = 400;

// An open square with its clue number (0 for none) and the letter typed (empty for none).
QImage render(int square, int number, const QString& letter, const QColor& fill = Qt::white,
              QStyle::State state = QStyle::State_None) {
    QStandardItemModel model(1, 1);
    auto* item = new QStandardItem;
    item->setData(int(number > 0 ? CellKind::Numbered : CellKind::Letter), kCellKindRole);
    item->setData(number, kCellNumberRole);
    item->setData(letter, kCellLetterRole);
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
    void statesShowByContrastAndByAMark_data();
    void statesShowByContrastAndByAMark();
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
// cursor's frame, the letter never touches the number, letters stand about two thirds of
// the square's height (or as wide as the square, for a wide letter) and the number is
// large enough to read.
void GridCellDrawingTest::letterAndNumberStayInTheirSquare() {
    QFETCH(int, square);
    QFETCH(QString, letter);
    const int frame = cursorFrameWidth(square);
    const QRect clear = cellIn(square).adjusted(frame, frame, -frame, -frame);

    const QImage numberOnly = render(square, 88, QString());
    const QImage numbered = render(square, 88, letter);
    const QImage plain = render(square, 0, letter);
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
    const int capital = inkOf(render(square, 0, QStringLiteral("E")), square).height();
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
    // The number reads at 40 % of the square from the floor up, and the letter beside
    // it keeps a third of the square on squares of 40 px and more.
    if (square >= kSquareFloorPx)
        QVERIFY2(
            number.height() >= square * 2 / 5,
            qPrintable(
                QStringLiteral("%1 px number in a %2 px square").arg(number.height()).arg(square)));
    if (square >= 40)
        QVERIFY2(typed.height() >= square / 3 || typed.width() >= nearlyAll,
                 qPrintable(QStringLiteral("%1 px letter beside the number in a %2 px square")
                                .arg(typed.height())
                                .arg(square)));
}

// The states a square can show, as a student meets them side by side.
enum class State { Open, Blocked, Found, Selected };

const char* nameOf(State state) {
    switch (state) {
    case State::Open:
        return "open";
    case State::Blocked:
        return "blocked";
    case State::Found:
        return "found";
    case State::Selected:
        return "selected";
    }
    return "";
}

// A high-contrast palette as a desktop gives it: light text on black, a yellow highlight.
QPalette desktopHighContrast() {
    QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::Text, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Highlight, QColor(255, 255, 0));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return palette;
}

// Every palette the grid is drawn in: the desktop's, a high-contrast desktop's, and each
// scheme of View > Colours.
void addPaletteRows(const std::function<void(const char*, const QPalette&)>& add) {
    add("desktop", QApplication::palette());
    add("high-contrast desktop", desktopHighContrast());
    for (const auto& [scheme, key, spoken] : colourSchemes()) {
        if (scheme != ColourScheme::Standard)
            add(qPrintable(key), paletteOf(scheme, QApplication::palette()));
    }
}

// Three squares by three in a real table: the middle one in `middle` with the cursor, the
// rest in `around`.
struct Neighbourhood {
    QStandardItemModel model{3, 3};
    QTableView view;
    GridCellDelegate delegate;

    Neighbourhood(int square, State middle, State around,
                  const QPalette& palette = QApplication::palette()) {
        view.setPalette(palette);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const State state = r == 1 && c == 1 ? middle : around;
                auto* item = new QStandardItem;
                item->setData(int(state == State::Blocked ? CellKind::Blocked : CellKind::Letter),
                              kCellKindRole);
                item->setData(QColor(Qt::white), Qt::BackgroundRole);
                item->setData(QColor(Qt::black), Qt::ForegroundRole);
                item->setData(state == State::Found, kCellFoundRole);
                model.setItem(r, c, item);
            }
        }
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.horizontalHeader()->hide();
        view.verticalHeader()->hide();
        view.horizontalHeader()->setMinimumSectionSize(1);
        view.verticalHeader()->setMinimumSectionSize(1);
        view.horizontalHeader()->setDefaultSectionSize(square);
        view.verticalHeader()->setDefaultSectionSize(square);
        view.setShowGrid(false);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(3 * square, 3 * square);
        view.setCurrentIndex(model.index(1, 1));
        QItemSelection marked;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if ((r == 1 && c == 1 ? middle : around) == State::Selected)
                    marked.select(model.index(r, c), model.index(r, c));
            }
        }
        // A word marked always takes more than one square.
        if (middle == State::Selected && around != State::Selected)
            marked.select(model.index(0, 0), model.index(0, 0));
        view.selectionModel()->select(marked, QItemSelectionModel::ClearAndSelect);
    }

    QImage image() { return view.viewport()->grab().toImage(); }
};

void GridCellDrawingTest::cursorFrameStandsOutOnEveryCell_data() {
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("around");
    QTest::addColumn<QPalette>("palette");
    const State all[] = {State::Open, State::Blocked, State::Found, State::Selected};
    addPaletteRows([&](const char* name, const QPalette& palette) {
        for (State middle : all) {
            for (State around : all) {
                // A word search has no blocked squares to select or find.
                const bool wordSearch = middle == State::Found || middle == State::Selected ||
                                        around == State::Found || around == State::Selected;
                if (wordSearch && (middle == State::Blocked || around == State::Blocked))
                    continue;
                QTest::addRow("%s, %s among %s", name, nameOf(middle), nameOf(around))
                    << int(middle) << int(around) << palette;
            }
        }
    });
}

// Along the middle of every side, the cursor's frame is at least 3 pixels deep; its outer
// edge stands out 3 to 1 against the square beside it, its inner edge against the square
// it frames, and each change of colour inside it by as much.
void GridCellDrawingTest::cursorFrameStandsOutOnEveryCell() {
    QFETCH(int, middle);
    QFETCH(int, around);
    QFETCH(QPalette, palette);
    const int square = kSquareFloorPx;
    Neighbourhood grid(square, State(middle), State(around), palette);
    const QImage image = grid.image();
    const int band = cursorFrameWidth(square);
    QVERIFY(band >= 3);
    const QRect cell(square, square, square, square);
    const int mid = square + square / 2;
    // From outside the square inwards along each side: (x, y) of step i.
    const std::array<std::function<QPoint(int)>, 4> sides = {
        [&](int i) { return QPoint(mid, cell.top() + i); },
        [&](int i) { return QPoint(mid, cell.bottom() - i); },
        [&](int i) { return QPoint(cell.left() + i, mid); },
        [&](int i) { return QPoint(cell.right() - i, mid); }};
    const char* sideNames[] = {"top", "bottom", "left", "right"};
    for (int s = 0; s < 4; ++s) {
        const QColor neighbour = image.pixelColor(sides[s](-3));
        // Past the frame and the selection's line inside it.
        const QColor own = image.pixelColor(sides[s](band + square / 6));
        QColor before = neighbour;
        for (int i = 0; i < band; ++i) {
            const QColor ring = image.pixelColor(sides[s](i));
            if (ring != before || i == 0)
                QVERIFY2(contrastRatio(ring, before) >= 3.0,
                         qPrintable(QStringLiteral("%1 side, %2 px in: %3 against %4, %5:1")
                                        .arg(sideNames[s])
                                        .arg(i)
                                        .arg(ring.name(), before.name())
                                        .arg(contrastRatio(ring, before), 0, 'f', 2)));
            before = ring;
        }
        QVERIFY2(contrastRatio(before, own) >= 3.0,
                 qPrintable(QStringLiteral("%1 side: inner ring %2 on %3, %4:1")
                                .arg(sideNames[s])
                                .arg(before.name(), own.name())
                                .arg(contrastRatio(before, own), 0, 'f', 2)));
    }
}

void GridCellDrawingTest::statesShowByContrastAndByAMark_data() {
    QTest::addColumn<QPalette>("palette");
    addPaletteRows(
        [](const char* name, const QPalette& palette) { QTest::addRow("%s", name) << palette; });
}

// In every palette a selection and a found word stand out 3 to 1 from the open squares
// and from each other, and blocked squares from open ones, as measured on the drawn
// squares; the selection and a found word each carry a mark in their letter colour even
// on an empty square, so that neither rests on its colour alone.
void GridCellDrawingTest::statesShowByContrastAndByAMark() {
    QFETCH(QPalette, palette);
    const int square = 40;
    const GridColours colours = gridColoursFrom(palette);
    QMap<State, QColor> fills;
    for (State state : {State::Open, State::Blocked, State::Found, State::Selected}) {
        Neighbourhood grid(square, State::Open, state, palette);
        const QImage image = grid.image();
        // The top-left square, away from the cursor: its fill just inside the border.
        fills[state] = image.pixelColor(2, square / 2);
        if (state == State::Open || state == State::Blocked)
            continue;
        const QColor markColour = state == State::Found ? colours.foundText : colours.selectionText;
        int marked = 0;
        for (int y = 1; y < square - 1; ++y) {
            for (int x = 1; x < square - 1; ++x)
                marked += image.pixelColor(x, y) == markColour;
        }
        QVERIFY2(
            marked >= square,
            qPrintable(QStringLiteral("%1: %2 pixels of its mark").arg(nameOf(state)).arg(marked)));
    }
    const QList<QPair<State, State>> meeting = {{State::Open, State::Blocked},
                                                {State::Open, State::Found},
                                                {State::Open, State::Selected},
                                                {State::Found, State::Selected}};
    for (const auto& [a, b] : meeting) {
        const double ratio = contrastRatio(fills[a], fills[b]);
        qInfo("%s %s against %s %s: %.2f:1", nameOf(a), qPrintable(fills[a].name()), nameOf(b),
              qPrintable(fills[b].name()), ratio);
        QVERIFY(ratio >= 3.0);
    }
}

QTEST_MAIN(GridCellDrawingTest)
#include "tst_gridcelldrawing.moc"
