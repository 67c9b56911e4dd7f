// The puzzle views measured on the real window as a student sees them, on a screen of
// the size QUILLORY_FIT_SCREEN names ("1366x768"): how large a square is, whether the
// whole grid is in view and how many whole rows each list shows.
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "files/PuzzleFile.h"
#include "platform/Cipher.h"
#include "shell/PuzzleLayout.h"
#include "shell/ui/MainWindow.h"
#include "testing/PuzzleProgram.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

const QList<QPair<QString, QString>> kAnimals = {{"CATERPILLAR", "Becomes a butterfly"},
                                                 {"CHAMELEON", "Changes colour"},
                                                 {"ANTELOPE", "Fast grazer"},
                                                 {"OSTRICH", "Big bird that cannot fly"},
                                                 {"PARROT", "Talking bird"},
                                                 {"DUCK", "Says quack"}};

// The same words, one clue long enough to need two lines or more when enlarged.
QList<QPair<QString, QString>> animalsWithALongClue() {
    QList<QPair<QString, QString>> entries = kAnimals;
    entries[0].second = QStringLiteral("Eats leaves, spins a cocoon, flies away");
    return entries;
}

// Makes the large case: each word gets a clue built from itself, so no two different words share
// one.
QList<QPair<QString, QString>> hundredAndOneEntries() {
    QList<QPair<QString, QString>> entries;
    for (const QString& word : testing::hundredAndOneWords(8))
        entries.append({word, QStringLiteral("A clue for ") + word.toLower()});
    return entries;
}

bool writeList(const QString& path, const QList<QPair<QString, QString>>& entries) {
    WordList list;
    for (const auto& [word, clue] : entries) {
        // Words and clues are parallel and filled from index 0. The count goes up last, so it is
        // the index of the free slot while an entry is stored.
        list.words[list.wordCount] = word;
        list.clues[list.wordCount] = clue;
        ++list.wordCount;
    }
    QFile file(path);
    QString key;
    const QString password = encipherText(QStringLiteral("MOSSGLADE"), key);
    // Nothing is written unless the file opens, and either failure gives false. The file closes
    // when it goes out of scope, so the window can read the finished list once this returns.
    return file.open(QIODevice::WriteOnly) &&
           writePuzzleFile(file, list, password, kDefaultCipherKey).status ==
               PuzzleFileWrite::Status::Ok;
}

// Rows whose whole height is inside the list's visible area.
int wholeRowsShown(QListView* list) {
    // The viewport leaves out the frame and the scroll bars, and visualRect() uses its
    // coordinates, so the two can be compared directly.
    const QRect shown = list->viewport()->rect();
    int whole = 0;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QRect row = list->visualRect(list->model()->index(r, 0));
        // A row cut off at an edge does not count: a visible height of 100 px with 30 px rows
        // gives 3.
        if (row.isValid() && shown.contains(row))
            ++whole;
    }
    return whole;
}

struct GridMeasure {
    int square = 0;
    bool allSquare = true;
    bool whole = false;
    bool cursorShown = false;
    // Rows and columns of squares wholly inside the grid's visible area.
    int rowsInView = 0;
    int colsInView = 0;
};

GridMeasure measureGrid(QTableView* grid) {
    GridMeasure m;
    const auto* model = grid->model();
    m.square = grid->rowHeight(0);
    for (int r = 0; r < model->rowCount(); ++r)
        m.allSquare = m.allSquare && grid->rowHeight(r) == m.square;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!grid->isColumnHidden(c))
            m.allSquare = m.allSquare && grid->columnWidth(c) == m.square;
    }
    m.whole =
        grid->horizontalScrollBar()->maximum() == 0 && grid->verticalScrollBar()->maximum() == 0;
    m.cursorShown = grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()));
    const QRect shown = grid->viewport()->rect();
    for (int r = 0; r < model->rowCount(); ++r) {
        const int top = grid->rowViewportPosition(r);
        m.rowsInView += top >= 0 && top + grid->rowHeight(r) <= shown.height() ? 1 : 0;
    }
    for (int c = 0; c < model->columnCount(); ++c) {
        const int left = grid->columnViewportPosition(c);
        m.colsInView +=
            !grid->isColumnHidden(c) && left >= 0 && left + grid->columnWidth(c) <= shown.width()
                ? 1
                : 0;
    }
    return m;
}

// The height of the dark ink in the top half of a square that holds a clue number: the
// number as the student sees it.
int clueNumberInk(QTableView* grid) {
    const QImage image = grid->viewport()->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QModelIndex index = grid->model()->index(r, c);
            if (grid->isColumnHidden(c) || !index.data().toString().front().isDigit())
                continue;
            // A square the grid has scrolled partly out of view shows part of its number.
            const QRect cell = grid->visualRect(index).adjusted(2, 2, -2, -2);
            if (!grid->viewport()->rect().contains(cell))
                continue;
            int top = -1, bottom = -1;
            for (int y = cell.top(); y <= cell.center().y(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    if (qGray(image.pixel(x * scale, y * scale)) < 100) {
                        top = top < 0 ? y : top;
                        bottom = y;
                    }
                }
            }
            if (top >= 0)
                return bottom - top + 1;
        }
    }
    return 0;
}

} // namespace

class PuzzleFitTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void squaresAndListsFillTheScreen_data();
    void squaresAndListsFillTheScreen();
    void largerMakesEverythingLargerAndKeepsItOnScreen();
    void clueLineFollowsTheCursorAndStaysInView();
    void enlargedListsTakeTurnsAndNothingScrollsSideways_data();
    void enlargedListsTakeTurnsAndNothingScrollsSideways();
    void editorBoxesFitTheWindowAtTwiceTheSize();
    void everyMenuStaysOnTheBarAtThreeTimesTheSize();
    void dialogsGrowWithTheWindow();
    void colourSchemeReachesTheGridAndIsKept();

private:
    void open(const QList<QPair<QString, QString>>& entries);
    void enlarge(int presses);
    void showView(const QString& view);
    QRect area() const;
    void checkOnScreen(QWidget* widget);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<MainWindow> window_;
    PuzzleDocument doc_;
    ShownPuzzle shown_;
    testing::ScriptedDialogs dialogs_;
};

void PuzzleFitTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    // The XDG variables take precedence over HOME where they are set, so they have to be
    // redirected too, or the tests could use the real configuration and cache.
    qputenv("XDG_CONFIG_HOME", home_->filePath(".config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home_->filePath(".cache").toLocal8Bit());
    settings_ = std::make_unique<SettingsStore>(home_->filePath("settings.reg"));
    doc_ = PuzzleDocument{};
    shown_ = ShownPuzzle{};
}

void PuzzleFitTest::cleanup() {
    // Ends the window before the document, view and dialogs it refers to, which are declared after
    // it. The reset does nothing if no window was made.
    window_.reset();
}

// Builds the window here and not in init(), because each test chooses its own list and the file
// must exist before start() is given its path.
void PuzzleFitTest::open(const QList<QPair<QString, QString>>& entries) {
    const QString path = home_->filePath("Animals.qyl");
    QVERIFY(writeList(path, entries));
    window_ = std::make_unique<MainWindow>(
        doc_, shown_, *settings_, dialogs_,
        AudioFactory{[] { return std::make_unique<testing::FakeSoundPlayer>(); },
                     [] { return std::make_unique<testing::FakeSpeech>(); }});
    window_->setScreenReaderProbe([](QObject*, std::function<void(bool)> done) { done(false); });
    window_->start({path});
    // Being on screen is enough here: the sizes are measured and no keys are sent, so the window
    // need not be active.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The crossword is what an opened list shows, and showView() relies on that.
    QVERIFY(shown_.view == PuzzleView::Crossword);
}

// Each press of Larger is one step: 110, 125, 150, 175, 200, 250 and 300 %.
void PuzzleFitTest::enlarge(int presses) {
    for (int press = 0; press < presses; ++press)
        window_->form().menu.mnuViewLarger->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void PuzzleFitTest::showView(const QString& view) {
    MainMenu& menu = window_->form().menu;
    // The names are those of the data rows. "crossword" matches neither branch and keeps the view
    // open() left.
    if (view == QLatin1String("word search with clues"))
        menu.mnuViewWordSearchWithClues->trigger();
    else if (view == QLatin1String("word search"))
        menu.mnuViewWordSearch->trigger();
    // Placing waits for every change of the view to be in.
    QCoreApplication::processEvents();
    // A second pass picks up work that the first may have queued.
    QCoreApplication::processEvents();
}

// The room the window gives its controls, in the window's coordinates.
QRect PuzzleFitTest::area() const {
    auto* central = window_->centralWidget();
    // The central widget lies between the menu bar and the status bar, so a control that runs
    // under either counts as outside.
    return QRect(central->mapTo(window_.get(), QPoint(0, 0)), central->size());
}

void PuzzleFitTest::checkOnScreen(QWidget* widget) {
    // Mapped to the window like area(), since a widget's own position is relative to its parent. A
    // failure here leaves only this helper; the test goes on and is still marked failed.
    const QRect placed(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
    QVERIFY2(area().contains(placed),
             qPrintable(widget->objectName() + QStringLiteral(" leaves the window")));
}

void PuzzleFitTest::squaresAndListsFillTheScreen_data() {
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("view");
    // Three views with two lists each make six rows, with tags such as "101 words, word search".
    for (const QString view : {"crossword", "word search with clues", "word search"}) {
        QTest::addRow("six words, %s", qPrintable(view)) << false << view;
        QTest::addRow("101 words, %s", qPrintable(view)) << true << view;
    }
}

void PuzzleFitTest::squaresAndListsFillTheScreen() {
    QFETCH(bool, large);
    QFETCH(QString, view);
    open(large ? hundredAndOneEntries() : kAnimals);
    showView(view);
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    const GridMeasure measured = measureGrid(grid);
    QList<int> shown;
    for (const char* name : {"lstWordListDisplay", "lstClueListDisplay"}) {
        auto* list = window_->findChild<QListView*>(name);
        shown << wholeRowsShown(list);
        QVERIFY2(shown.last() >= std::min(kListRowsShown, list->model()->rowCount()),
                 qPrintable(QStringLiteral("%1 shows %2 whole rows of %3")
                                .arg(name)
                                .arg(shown.last())
                                .arg(list->model()->rowCount())));
        checkOnScreen(list);
    }
    const QSize screen = QGuiApplication::primaryScreen()->size();
    qInfo("%dx%d, %s: %d px squares, %d by %d, whole: %s, list rows shown %d and %d",
          screen.width(), screen.height(), qPrintable(QTest::currentDataTag()), measured.square,
          grid->model()->rowCount(),
          grid->horizontalHeader()->count() - grid->horizontalHeader()->hiddenSectionCount(),
          measured.whole ? "yes" : "no", shown[0], shown[1]);
    QVERIFY(measured.allSquare);
    QVERIFY(measured.cursorShown);
    checkOnScreen(grid);
    QVERIFY(measured.square >= kSquareFloorPx);
    if (view == QLatin1String("crossword")) {
        const int ink = clueNumberInk(grid);
        qInfo("clue numbers %d px high on %d px squares", ink, measured.square);
        QVERIFY2(ink >= std::min(12, measured.square * 2 / 5), qPrintable(QString::number(ink)));
    }
    // A small puzzle reads at 40 px squares at least, whole; the largest grid at least
    // shows whole on a full-size screen.
    if (!large) {
        QVERIFY2(measured.square >= 40, qPrintable(QString::number(measured.square)));
        QVERIFY(measured.whole);
    } else if (screen.width() >= 1920) {
        QVERIFY(measured.whole);
    }
}

void PuzzleFitTest::largerMakesEverythingLargerAndKeepsItOnScreen() {
    open(kAnimals);
    // Lets the layout settle, so that the sizes taken next are a true starting point.
    QCoreApplication::processEvents();
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    auto* across = window_->findChild<QListView*>("lstWordListDisplay");
    const int square = measureGrid(grid).square;
    // Taken from the row at index 1 both before and after, so the same row is compared.
    const int row = across->visualRect(across->model()->index(1, 0)).height();
    const qreal menuFont = window_->menuBar()->font().pointSizeF();
    for (int press = 0; press < 3; ++press)
        window_->form().menu.mnuViewLarger->trigger();
    QCoreApplication::processEvents();
    // Measured afresh, as the first measurement is a copy and does not follow the grid.
    const GridMeasure larger = measureGrid(grid);
    const int largerRow = across->visualRect(across->model()->index(1, 0)).height();
    qInfo("three presses of Larger: squares %d -> %d px, list rows %d -> %d px", square,
          larger.square, row, largerRow);
    QVERIFY(larger.square > square);
    QVERIFY(largerRow > row);
    QVERIFY(window_->menuBar()->font().pointSizeF() > menuFont);
    QVERIFY(larger.cursorShown);
    // Growing must not push a control out of the window, so the grid and both lists are checked
    // again at the larger size.
    for (const char* name : {"MSFlexGridQLW", "lstWordListDisplay", "lstClueListDisplay"})
        checkOnScreen(window_->findChild<QWidget*>(name));
}

// The line over the grid gives the clue of the entry under the cursor at the lists' size
// or larger, follows the cursor, and stays in view, clear of the grid, as the student
// enlarges everything to 150 % and to 200 %.
void PuzzleFitTest::clueLineFollowsTheCursorAndStaysInView() {
    open(kAnimals);
    QCoreApplication::processEvents();
    auto* line = window_->findChild<QLabel*>("lblCurrentClue");
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    QVERIFY(line && line->isVisible());
    GridModel& cells = window_->form().grid;
    // The last number on the grid starts an entry of its own.
    int lastRow = -1, lastCol = -1;
    for (int r = 0; r < cells.rows(); ++r) {
        for (int c = 0; c < cells.cols(); ++c) {
            if (!cells.text(r, c).isEmpty() && cells.text(r, c).front().isDigit())
                lastRow = r, lastCol = c;
        }
    }
    QVERIFY(lastRow >= 0);
    cells.setCursor(lastRow, lastCol);
    const QString number = cells.text(lastRow, lastCol).section(u' ', 0, 0);
    QVERIFY2(line->text().startsWith(number + u' '), qPrintable(line->text()));
    QVERIFY(line->text().contains(u'_'));
    auto* across = window_->findChild<QListView*>("lstWordListDisplay");
    QVERIFY(QFontInfo(line->font()).pixelSize() >= QFontInfo(across->font()).pixelSize());

    for (const int presses : {3, 2}) {
        for (int press = 0; press < presses; ++press)
            window_->form().menu.mnuViewLarger->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QList<int> shown;
        // One list at a time when both do not fit: the one in view is measured.
        for (const char* name : {"lstWordListDisplay", "lstClueListDisplay"}) {
            auto* list = window_->findChild<QListView*>(name);
            if (!list->isVisible())
                continue;
            shown << wholeRowsShown(list);
            checkOnScreen(list);
        }
        QVERIFY(!shown.isEmpty());
        shown.resize(2, -1);
        qInfo("%d %%: clue line %d px high, list rows shown %d and %d, %d px squares",
              presses == 3 ? 150 : 200, line->height(), shown[0], shown[1],
              measureGrid(grid).square);
        QVERIFY(line->isVisible());
        checkOnScreen(line);
        QVERIFY(!line->geometry().intersects(grid->geometry()));
        // At 150 % each list still shows its heading and a whole clue.
        if (presses == 3) {
            for (int rows : shown)
                QVERIFY(rows == -1 || rows >= 2);
        }
    }
}

void PuzzleFitTest::enlargedListsTakeTurnsAndNothingScrollsSideways_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("presses");
    for (const int presses : {3, 5}) {
        const int percent = presses == 3 ? 150 : 200;
        QTest::addRow("six words, %d %%", percent) << 0 << presses;
        QTest::addRow("a long clue, %d %%", percent) << 1 << presses;
        QTest::addRow("101 words, %d %%", percent) << 2 << presses;
    }
}

// Enlarged, the window keeps the clue line and whole clues of each list in view, one
// list at a time when both do not fit, F7 bringing in the other; a long clue wraps; the
// grid keeps five rows of whole squares (or all it has) and every column in view, and
// follows the cursor to its far corner; nothing has to be scrolled sideways.
void PuzzleFitTest::enlargedListsTakeTurnsAndNothingScrollsSideways() {
    QFETCH(int, entries);
    QFETCH(int, presses);
    open(entries == 0 ? kAnimals : entries == 1 ? animalsWithALongClue() : hundredAndOneEntries());
    enlarge(presses);
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    auto* line = window_->findChild<QLabel*>("lblCurrentClue");
    const QList<QListView*> lists = {window_->findChild<QListView*>("lstWordListDisplay"),
                                     window_->findChild<QListView*>("lstClueListDisplay")};
    QList<int> shown = {0, 0};
    bool longClueWraps = entries != 1;
    for (int turn = 0; turn < 2; ++turn) {
        for (int i = 0; i < 2; ++i) {
            if (!lists[i]->isVisible())
                continue;
            shown[i] = std::max(shown[i], wholeRowsShown(lists[i]));
            QVERIFY(lists[i]->horizontalScrollBar()->maximum() == 0);
            checkOnScreen(lists[i]);
            const QAbstractItemModel* rows = lists[i]->model();
            for (int r = 1; r < rows->rowCount(); ++r) {
                if (!rows->index(r, 0).data().toString().contains(QLatin1String("cocoon")))
                    continue;
                // Several lines tall, within the list's width.
                const QRect row = lists[i]->visualRect(rows->index(r, 0));
                const int heading = lists[i]->visualRect(rows->index(0, 0)).height();
                longClueWraps =
                    row.height() >= 2 * heading && row.width() <= lists[i]->viewport()->width();
            }
        }
        QVERIFY(line->isVisible());
        checkOnScreen(line);
        QVERIFY(!line->geometry().intersects(grid->geometry()));
        for (QListView* list : lists)
            QVERIFY(!list->isVisible() ||
                    !line->geometry().intersects(list->parentWidget()->geometry()));
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        QVERIFY(measureGrid(grid).cursorShown);
        auto* scroller = window_->findChild<QScrollArea*>();
        QVERIFY(!scroller || scroller->horizontalScrollBar()->maximum() == 0);
        if (turn == 0 && !(lists[0]->isVisible() && lists[1]->isVisible())) {
            QVERIFY(lists[0]->isVisible() != lists[1]->isVisible());
            const bool firstShown = lists[0]->isVisible();
            window_->form().menu.mnuViewNextList->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(lists[1]->isVisible(), firstShown);
            QCOMPARE(lists[0]->isVisible(), !firstShown);
        }
    }
    QVERIFY(longClueWraps);
    const GridMeasure measured = measureGrid(grid);
    const int columns =
        grid->horizontalHeader()->count() - grid->horizontalHeader()->hiddenSectionCount();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    qInfo("%dx%d, %s: %s, list rows shown %d and %d, %d px squares, %d of %d rows and %d of "
          "%d columns in view, sideways scrolling: %s",
          screen.width(), screen.height(), qPrintable(QTest::currentDataTag()),
          lists[0]->isVisible() && lists[1]->isVisible() ? "both lists" : "one list at a time",
          shown[0], shown[1], measured.square, measured.rowsInView, grid->model()->rowCount(),
          measured.colsInView, columns, grid->horizontalScrollBar()->maximum() > 0 ? "yes" : "no");
    QVERIFY(measured.rowsInView >= std::min(grid->model()->rowCount(), kGridSquaresAtLeast));
    QCOMPARE(measured.colsInView, columns);
    // The grid follows the cursor to the last open square on screen and back.
    GridModel& cells = window_->form().grid;
    QList<QPoint> open;
    for (int r = 0; r < cells.rows(); ++r) {
        for (int c = 0; c < cells.cols(); ++c) {
            if (cells.colWidth(c) > 0 && cells.text(r, c) != QLatin1String("*"))
                open.append(QPoint(c, r));
        }
    }
    cells.setCursor(open.last().y(), open.last().x());
    QCoreApplication::processEvents();
    QVERIFY(measureGrid(grid).cursorShown);
    cells.setCursor(open.first().y(), open.first().x());
    QCoreApplication::processEvents();
    QVERIFY(measureGrid(grid).cursorShown);
    // The heading and at least two whole clues, or every row the list has; for the
    // largest grid at 200 % the heading and one clue when a second would leave the grid
    // fewer than its five rows.
    const int atLeast = entries == 2 && presses == 5 ? kListRowsAtLeast - 1 : kListRowsAtLeast;
    for (int i = 0; i < 2; ++i)
        QVERIFY2(shown[i] >= std::min(atLeast, lists[i]->model()->rowCount()),
                 qPrintable(QStringLiteral("list %1 shows %2 whole rows").arg(i).arg(shown[i])));
}

// A new list at 200 %: the heading and the editor's boxes, labels and buttons all fit
// across the window, which never scrolls sideways, and no caption is cut.
void PuzzleFitTest::editorBoxesFitTheWindowAtTwiceTheSize() {
    open(kAnimals);
    window_->form().menu.mnuFileNew->trigger();
    QCoreApplication::processEvents();
    enlarge(5);
    auto* scroller = window_->findChild<QScrollArea*>();
    const int across = scroller->viewport()->width();
    int widest = 0;
    for (const char* name : {"lblTitle", "cboWordList", "cboClueList", "lblEnterWord",
                             "lblEnterClues", "txtWords", "txtClues", "cmdAdd", "cmdDelete"}) {
        auto* control = window_->findChild<QWidget*>(name);
        QVERIFY2(control && control->isVisible(), name);
        const QRect placed(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
        widest = std::max(widest, placed.right() + 1);
        QVERIFY2(placed.left() >= 0 && placed.right() < across, name);
        if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control))
            QVERIFY2(control->width() >= control->sizeHint().width(), name);
    }
    QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    qInfo("%dx%d, editor at 200 %%: controls %d px across in a window %d px wide", screen.width(),
          screen.height(), widest, across);
}

// At 300 % every menu's caption is on the bar, none behind an overflow button, and the
// captions are still larger than at 100 %.
void PuzzleFitTest::everyMenuStaysOnTheBarAtThreeTimesTheSize() {
    open(kAnimals);
    QCoreApplication::processEvents();
    QMenuBar* bar = window_->menuBar();
    const int before = QFontInfo(bar->font()).pixelSize();
    enlarge(7);
    for (QAction* menu : bar->actions()) {
        const QRect caption = bar->actionGeometry(menu);
        QVERIFY2(bar->rect().contains(caption), qPrintable(menu->text()));
    }
    auto* overflow = bar->findChild<QWidget*>("qt_menubar_ext_button");
    QVERIFY(!overflow || !overflow->isVisible());
    const int after = QFontInfo(bar->font()).pixelSize();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    qInfo("%dx%d, menu bar at 300 %%: captions %d px (%d px at 100 %%), menus open at %d px",
          screen.width(), screen.height(), after, before,
          QFontInfo(bar->actions().front()->menu()->font()).pixelSize());
    QVERIFY(after > before);
}

// The largest text a dialog shows, in pixels, as it opens.
int dialogTextPx(QDialog& dialog) {
    dialog.show();
    QCoreApplication::processEvents();
    int largest = 0;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child))
            largest = std::max(largest, QFontInfo(child->font()).pixelSize());
    }
    dialog.hide();
    return largest;
}

// A message box and a file dialog opened at 200 % show text at least as large as the
// lists' text at 100 %, and at 100 % never smaller than the desktop's font.
void PuzzleFitTest::dialogsGrowWithTheWindow() {
    open(kAnimals);
    QCoreApplication::processEvents();
    auto* across = window_->findChild<QListView*>("lstWordListDisplay");
    const int listPx = QFontInfo(across->font()).pixelSize();
    QMessageBox atFirst(QMessageBox::Information, "Quillory", "Size 100 %", QMessageBox::Ok,
                        window_.get());
    const int firstPx = dialogTextPx(atFirst);
    QVERIFY(firstPx >= QFontInfo(QApplication::font()).pixelSize());
    for (int press = 0; press < 5; ++press)
        window_->form().menu.mnuViewLarger->trigger();
    QCoreApplication::processEvents();
    QMessageBox box(QMessageBox::Information, "Quillory", "Size 200 %", QMessageBox::Ok,
                    window_.get());
    QFileDialog files(window_.get(), "Open");
    files.setOption(QFileDialog::DontUseNativeDialog);
    const int boxPx = dialogTextPx(box);
    const int filesPx = dialogTextPx(files);
    qInfo("list text %d px at 100 %%; message box %d px at 100 %%, %d px at 200 %%; file "
          "dialog %d px at 200 %%",
          listPx, firstPx, boxPx, filesPx);
    QVERIFY(boxPx >= listPx);
    QVERIFY(filesPx >= listPx);
}

// Yellow on Black turns the grid's open squares black and its blocked squares yellow on
// the real window, stays checked alone, and is what the next start opens in.
void PuzzleFitTest::colourSchemeReachesTheGridAndIsKept() {
    const QPalette before = QApplication::palette();
    open(kAnimals);
    QCoreApplication::processEvents();
    MainMenu& menu = window_->form().menu;
    QVERIFY(menu.mnuViewColoursStandard->isChecked());
    menu.mnuViewColoursYellow->trigger();
    QCoreApplication::processEvents();
    auto* grid = window_->findChild<QTableView*>("MSFlexGridQLW");
    const QImage image = grid->viewport()->grab().toImage();
    QSet<QRgb> fills;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QModelIndex index = grid->model()->index(r, c);
            if (!grid->isColumnHidden(c) && index != grid->currentIndex())
                fills.insert(image.pixel(grid->visualRect(index).topLeft() + QPoint(2, 2)));
        }
    }
    QCOMPARE(fills, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 0)}));
    QVERIFY(menu.mnuViewColoursYellow->isChecked());
    QVERIFY(!menu.mnuViewColoursStandard->isChecked());

    window_.reset();
    QApplication::setPalette(before);
    open(kAnimals);
    QVERIFY(window_->form().menu.mnuViewColoursYellow->isChecked());
    QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(0, 0, 0));
    window_->form().menu.mnuViewColoursStandard->trigger();
    QCOMPARE(QApplication::palette().color(QPalette::Base), before.color(QPalette::Base));
}

// The offscreen screen takes its size from a file named on the platform's command.
int main(int argc, char** argv) {
    // "1366x768" splits into two parts. An unset variable gives a single empty part, and then both
    // defaults apply.
    const QList<QByteArray> size = qgetenv("QUILLORY_FIT_SCREEN").split('x');
    const int width = size.size() == 2 ? size[0].toInt() : 1366;
    const int height = size.size() == 2 ? size[1].toInt() : 768;
    // Declared before the application, so the directory is removed only after the application has
    // gone.
    QTemporaryDir config;
    QFile screens(config.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(QStringLiteral("{\"screens\": [{\"name\": \"fit\", \"x\": 0, \"y\": 0, "
                                 "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                 "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                      .arg(width)
                      .arg(height)
                      .toUtf8());
    // Closing writes out the buffered text, so the platform finds the complete file when it
    // starts.
    screens.close();
    // Has to be set before QApplication is constructed, because the platform is chosen there. That
    // is why main() is written out here instead of using QTEST_MAIN.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    PuzzleFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_puzzlefit.moc"
