#include "platform/RandomSeed.h"
#include "puzzle/GenerationDriver.h"
#include "testing/RecordingBuildServices.h"
#include "testing/ScriptedDialogs.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <tessary/gridgen.h>

using namespace quillory;

namespace {

struct Fixture {
    Fixture() : driver(doc, shown, form, dialogs) {
        services.listenTo(driver);
        doc.editing = true;
    }

    void setList(const QStringList& list) {
        for (int i = 0; i < list.size(); ++i) {
            doc.list.words[i] = list[i];
            doc.list.clues[i] = kNoClue;
        }
        doc.list.wordCount = static_cast<qint16>(list.size());
    }
    // Puts a hand-made grid into the cell matrix and the grid model.
    void setGrid(const QStringList& rows) {
        doc.puzzle.gridRows = static_cast<qint16>(rows.size());
        doc.puzzle.gridCols = static_cast<qint16>(rows[0].size());
        doc.puzzle.gridCells =
            QVector<QVector<QString>>(doc.puzzle.gridRows, QVector<QString>(doc.puzzle.gridCols));
        form.grid.setRows(doc.puzzle.gridRows);
        form.grid.setCols(doc.puzzle.gridCols);
        for (int r = 0; r < doc.puzzle.gridRows; ++r) {
            for (int c = 0; c < doc.puzzle.gridCols; ++c) {
                doc.puzzle.gridCells[r][c] = rows[r].mid(c, 1);
                form.grid.setText(r, c, rows[r].mid(c, 1));
            }
        }
    }
    QStringList gridRows() const {
        QStringList rows;
        for (int r = 0; r < form.grid.rows(); ++r) {
            QString line;
            for (int c = 0; c < form.grid.cols(); ++c)
                line += form.grid.text(r, c);
            rows << line;
        }
        return rows;
    }

    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    testing::RecordingBuildServices services;
    GenerationDriver driver;
};

} // namespace

class GenerationDriverTest : public QObject {
    Q_OBJECT
private slots:
    void listThatFitsTakesOneTry();
    void wordSharingNoLetterTakesTwentyTries();
    void cellSizeFollowsTheScreenWidth_data();
    void cellSizeFollowsTheScreenWidth();
    void placedWordsAreFoundInRunsOfLetters();
    void trimRemovesTopRowsAndHidesLeftColumns_data();
    void trimRemovesTopRowsAndHidesLeftColumns();
    void regenerateRebuildsTheViewOnScreen();
    void theSeedIsLoggedAndALayoutIsMadeAgainFromIt();
    void theProgramLaysOutWhatTheSeedGives_data();
    void theProgramLaysOutWhatTheSeedGives();
    void aLayoutIsBetterForMoreWordsThenLargerSquares_data();
    void aLayoutIsBetterForMoreWordsThenLargerSquares();
    void theBestOfTheTriesIsKept_data();
    void theBestOfTheTriesIsKept();
    void theCrosswordViewGetsTheKeptGridAgain_data();
    void theCrosswordViewGetsTheKeptGridAgain();
    void aLayoutToAvoidGivesWayToTheNextBest();
    void regenerateGivesAnotherPuzzle();
};

void GenerationDriverTest::listThatFitsTakesOneTry() {
    Fixture f;
    f.setList({"ELEPHANT", "TIGER", "GOAT", "DOG", "CAT"});
    bool reshuffle = false;
    f.driver.fillGrid(reshuffle);
    QCOMPARE(f.driver.lastTryCount(), 1);
    QVERIFY(!reshuffle);
    QCOMPARE(f.doc.puzzle.generatedWordCount, 5);
    QCOMPARE(f.doc.puzzle.gridRows, 24);
    QCOMPARE(f.doc.puzzle.gridText.size(), f.doc.puzzle.gridRows * f.doc.puzzle.gridCols);
    f.driver.buildPlacedWordList();
    QCOMPARE(f.doc.puzzle.placedCount, 5);
    QCOMPARE(f.form.sbStatusBar.text(), QStringLiteral("0 out of 5 words"));
    QVERIFY(f.form.gridControl.isVisible());
    // The trimmed grid shows the letters of the matrix and nothing but them.
    QCOMPARE(f.gridRows().join("").remove('*').size(),
             f.doc.puzzle.gridText.count(QRegularExpression("[A-Z]")));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void GenerationDriverTest::wordSharingNoLetterTakesTwentyTries() {
    Fixture f;
    f.setList({"HELLO", "WORLD", "QQQ"});
    bool reshuffle = true;
    f.driver.fillGrid(reshuffle);
    QCOMPARE(f.driver.lastTryCount(), GenerationDriver::kMaxTries);
    QVERIFY(reshuffle);
    QVERIFY(f.doc.puzzle.generatedWordCount < f.doc.list.wordCount);
    QCOMPARE(f.doc.puzzle.gridText.size(), f.doc.puzzle.gridRows * f.doc.puzzle.gridCols);
    f.driver.buildPlacedWordList();
    QCOMPARE(f.doc.puzzle.placedCount, f.doc.puzzle.generatedWordCount);
}

void GenerationDriverTest::cellSizeFollowsTheScreenWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("fontSize");
    QTest::addRow("640") << 640 << 300 << 8;
    QTest::addRow("800") << 800 << 400 << 16;
    QTest::addRow("1024") << 1024 << 460 << 18;
    QTest::addRow("1152") << 1152 << 500 << 20;
    QTest::addRow("1280") << 1280 << 700 << 28;
    QTest::addRow("1600") << 1600 << 800 << 28;
    QTest::addRow("1920") << 1920 << 1000 << 36;
    // Other screens take the row of the nearest width, so the cell font always has a size.
    QTest::addRow("1366 as 1280") << 1366 << 700 << 28;
    QTest::addRow("1440 halfway, the larger cells") << 1440 << 800 << 28;
    QTest::addRow("2560 as 1920") << 2560 << 1000 << 36;
    QTest::addRow("3840 as 1920") << 3840 << 1000 << 36;
    QTest::addRow("not yet measured as 640") << 0 << 300 << 8;
}

void GenerationDriverTest::cellSizeFollowsTheScreenWidth() {
    QFETCH(int, width);
    QFETCH(int, twips);
    QFETCH(int, fontSize);
    Fixture f;
    f.form.grid.setAllRowHeights(555);
    f.form.grid.setAllColWidths(555);
    f.doc.puzzle.cellFontSize = 13;
    f.shown.screenWidthPx = static_cast<qint16>(width);
    f.setList({"ELEPHANT", "TIGER"});
    bool reshuffle = false;
    f.driver.fillGrid(reshuffle);
    QCOMPARE(f.form.grid.rowHeight(0), twips);
    QCOMPARE(f.form.grid.colWidth(f.shown.firstGridCol), twips);
    QCOMPARE(int(f.doc.puzzle.cellFontSize), fontSize);
    QCOMPARE(int(f.form.grid.cell(0, f.shown.firstGridCol).fontSize), fontSize);
}

void GenerationDriverTest::placedWordsAreFoundInRunsOfLetters() {
    Fixture f;
    f.setList({"DOG", "ANT", "PANTRY", "CAT", "EMU", "OWL"});
    f.doc.list.clues[1] = "insect";
    f.setGrid({"*PANTRY", // ANT only inside PANTRY
               "*C*A*T*", // CAT across the blocks
               "*******", "D**E***", "O**M***", "G**U***"});
    f.driver.buildPlacedWordList();
    // Rows first, each in list order; then words found only in columns.
    QCOMPARE(f.doc.puzzle.placedWords, (QStringList{"ANT", "PANTRY", "CAT", "DOG", "EMU"}));
    QCOMPARE(f.doc.puzzle.placedCount, 5);
    QCOMPARE(f.doc.puzzle.placedClues.value(0), QStringLiteral("insect"));
    QCOMPARE(f.doc.puzzle.placedClues.size(), 6);
}

void GenerationDriverTest::trimRemovesTopRowsAndHidesLeftColumns_data() {
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("trimmed");
    QTest::addColumn<int>("firstGridCol");
    QTest::addRow("starts in row 3, column 2")
        << QStringList{"******", "******", "******", "**CAT*", "***X**", "******"}
        << QStringList{"**CAT", "***X*"} << 2;
    QTest::addRow("starts in row 1, column 0")
        << QStringList{"*****", "DOG**", "*W***", "*L***", "*****"}
        << QStringList{"DOG", "*W*", "*L*"} << 0;
}

void GenerationDriverTest::trimRemovesTopRowsAndHidesLeftColumns() {
    QFETCH(QStringList, grid);
    QFETCH(QStringList, trimmed);
    QFETCH(int, firstGridCol);
    Fixture f;
    f.setGrid(grid);
    f.doc.puzzle.generatedWordCount = 2;
    f.driver.trimGrid();
    QCOMPARE(f.gridRows(), trimmed);
    QCOMPARE(int(f.shown.firstGridCol), firstGridCol);
    for (int c = 0; c < f.form.grid.cols(); ++c)
        QCOMPARE(f.form.grid.colWidth(c) == 0, c < firstGridCol);
    QCOMPARE(int(f.doc.puzzle.gridWidth), (f.form.grid.cols() - firstGridCol) * 400);
    QVERIFY(f.doc.puzzle.gridSized);
    QVERIFY(f.form.grid.col() >= firstGridCol);
    QCOMPARE(f.services.calls, QStringList{"formResize"});
    QCOMPARE(f.form.sbStatusBar.text(), QStringLiteral("0 out of 2 words"));
}

void GenerationDriverTest::regenerateRebuildsTheViewOnScreen() {
    Fixture f;
    f.setList({"ELEPHANT", "TIGER", "GOAT"});
    f.form.menu.mnuToolsRegenPuzzle->setEnabled(false);
    f.driver.regenerate();
    QVERIFY(f.services.calls.isEmpty());
    QVERIFY(!f.doc.regenerated);

    f.form.menu.mnuToolsRegenPuzzle->setEnabled(true);
    // The last double-click went Across from number 1; in the new puzzle 1 starts afresh.
    f.doc.play.jumps = {1, true, true};
    f.driver.regenerate();
    QCOMPARE(f.doc.play.jumps.lastJumpNumber, 0);
    QVERIFY(!f.doc.play.jumps.jumpedAcross);
    QCOMPARE(f.services.calls, (QStringList{"formResize", "announceProgress"}));
    QVERIFY(f.doc.regenerated);
    QVERIFY(!f.doc.building);

    f.services.calls.clear();
    f.doc.editing = false;
    f.shown.view = PuzzleView::Crossword;
    f.doc.puzzleKind = kCrosswordKind;
    f.driver.regenerate();
    QCOMPARE(f.services.calls, QStringList{"CrosswordGen"});
}

// A layout that went wrong can be made again: the seed is in the log, and the same seed
// given back lays the list out the same way.
void GenerationDriverTest::theSeedIsLoggedAndALayoutIsMadeAgainFromIt() {
    const QStringList list{"ELEPHANT", "TIGER", "GOAT", "DOG", "CAT", "HORSE", "ZEBRA"};
    const auto layOut = [&list] {
        Fixture f;
        f.setList(list);
        bool reshuffle = true; // the words in a random order, as a new puzzle takes them
        f.driver.fillGrid(reshuffle);
        return f.doc.puzzle.shuffledWords.join(u' ') + u'|' + f.doc.puzzle.gridText;
    };
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression("^layouts seeded with \\d+ \\(QUILLORY_SEED=\\d+"));
    const QString fromTheClock = layOut();
    qputenv(kSeedVariable, "20261215");
    QTest::ignoreMessage(QtInfoMsg, "layouts seeded with 20261215 (QUILLORY_SEED=20261215 makes it "
                                    "again)");
    const QString first = layOut();
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^layouts seeded with 20261215"));
    QCOMPARE(layOut(), first);
    qputenv(kSeedVariable, "7");
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^layouts seeded with 7 "));
    QVERIFY(layOut() != first);
    qunsetenv(kSeedVariable);
    QVERIFY(!fromTheClock.isEmpty());
}

void GenerationDriverTest::theProgramLaysOutWhatTheSeedGives_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("tries");
    QTest::addRow("fits at once") << QStringList{"ELEPHANT", "TIGER", "GOAT", "DOG",
                                                 "CAT",      "HORSE", "ZEBRA"}
                                  << GenerationDriver::kMaxTries;
    QTest::addRow("a word that crosses nothing")
        << QStringList{"HELLO", "WORLD", "QQQ"} << GenerationDriver::kMaxTries;
}

// The layout on screen is the one the plain function gives for the seed the log names,
// so a layout can be made again, and looked at, without the program.
void GenerationDriverTest::theProgramLaysOutWhatTheSeedGives() {
    QFETCH(QStringList, list);
    QFETCH(int, tries);
    const std::uint32_t seed = 20261215;
    const GridLayout expected = generateLayout(list, seed);
    QCOMPARE(expected.tries, tries);
    QCOMPARE(expected.text.size(), expected.rows * expected.cols);
    QCOMPARE(generateLayout(list, seed).text, expected.text);

    Fixture f;
    f.setList(list);
    f.driver.seed(seed);
    bool reshuffle = true;
    f.driver.fillGrid(reshuffle);
    QCOMPARE(f.doc.puzzle.gridText, expected.text);
    QCOMPARE(f.doc.puzzle.gridRows, expected.rows);
    QCOMPARE(f.doc.puzzle.gridCols, expected.cols);
    QCOMPARE(f.doc.puzzle.generatedWordCount, expected.placedCount);
    QCOMPARE(f.driver.lastTryCount(), tries);
    QCOMPARE(expected.cells().value(expected.rows - 1).size(), expected.cols);
}

namespace {

// A layout of the given rows, "*" for an empty square.
GridLayout layoutOf(const QStringList& rows, int placed) {
    GridLayout layout;
    layout.rows = static_cast<int>(rows.size());
    layout.cols = static_cast<int>(rows[0].size());
    layout.text = rows.join(QString());
    layout.placedCount = placed;
    return layout;
}

const QStringList kAnimals{"ELEPHANT", "GIRAFFE", "PENGUIN", "KANGAROO", "DOLPHIN",  "OWL",
                           "TORTOISE", "BEAVER",  "CHEETAH", "OCTOPUS",  "HEDGEHOG", "SQUIRREL",
                           "CAMEL",    "BAT",     "LOBSTER", "CORAL",    "FLAMINGO", "MEERKAT",
                           "WALRUS",   "OSTRICH", "RABBIT",  "SALMON",   "GORILLA",  "LEOPARD",
                           "PELICAN",  "BUFFALO", "JAGUAR",  "HAMSTER",  "IGUANA",   "DONKEY"};

} // namespace

void GenerationDriverTest::aLayoutIsBetterForMoreWordsThenLargerSquares_data() {
    QTest::addColumn<GridLayout>("candidate");
    QTest::addColumn<GridLayout>("kept");
    QTest::addColumn<bool>("better");
    // In 900 x 650: 3 x 3 letters give 216 px squares, 2 x 6 give 150 px.
    const GridLayout square = layoutOf({"*****", "*CAT*", "*A***", "*T***", "*****"}, 2);
    const GridLayout wide = layoutOf({"*******", "CATTLE*", "A******", "*******"}, 2);
    QTest::addRow("more words, smaller squares")
        << layoutOf({"CATS*", "A****"}, 3) << square << true;
    QTest::addRow("fewer words, larger squares")
        << square << layoutOf({"CATS*", "A****"}, 3) << false;
    QTest::addRow("larger squares, the empty border aside") << square << wide << true;
    QTest::addRow("smaller squares") << wide << square << false;
    // 1 x 4 and 2 x 4 both give 225 px squares: the smaller grid is better.
    QTest::addRow("same squares, fewer cells")
        << layoutOf({"****", "CATS"}, 1) << layoutOf({"CATS", "A***"}, 1) << true;
    QTest::addRow("the same layout") << square << square << false;
}

void GenerationDriverTest::aLayoutIsBetterForMoreWordsThenLargerSquares() {
    QFETCH(GridLayout, candidate);
    QFETCH(GridLayout, kept);
    QFETCH(bool, better);
    QCOMPARE(isBetterLayout(candidate, kept, {900, 650}), better);
}

void GenerationDriverTest::theBestOfTheTriesIsKept_data() {
    QTest::addColumn<QSize>("area");
    QTest::addRow("900 x 650") << QSize(900, 650);
    QTest::addRow("tall and narrow") << QSize(300, 900);
}

// The tries replayed one by one from the same seed: none places more words than the kept
// one, and none of as many words shows larger squares in the area.
void GenerationDriverTest::theBestOfTheTriesIsKept() {
    QFETCH(QSize, area);
    const std::uint32_t seed = 31;
    const GridLayout kept = generateLayout(kAnimals, seed, area);
    std::mt19937 random(seed);
    QStringList words = kAnimals;
    tessary::GridGen generator;
    int mostWords = 0;
    int largestSquare = 0;
    QSet<QString> grids;
    for (int t = 0; t < kLayoutTries; ++t) {
        shuffleWords(words, static_cast<int>(words.size()), random);
        const GridLayout layout = layOutOnce(generator, words, static_cast<int>(words.size()),
                                             kLayoutRequestedSize, kLayoutRequestedSize);
        grids.insert(layout.text);
        const int square = layoutExtent(layout, area).squarePx;
        if (layout.placedCount > mostWords)
            largestSquare = 0;
        mostWords = std::max(mostWords, layout.placedCount);
        if (layout.placedCount == mostWords)
            largestSquare = std::max(largestSquare, square);
    }
    QVERIFY2(grids.size() > 1, "the tries gave one grid only: nothing was chosen");
    QVERIFY(grids.contains(kept.text));
    QCOMPARE(kept.placedCount, mostWords);
    QCOMPARE(layoutExtent(kept, area).squarePx, largestSquare);
}

void GenerationDriverTest::theCrosswordViewGetsTheKeptGridAgain_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("rows");
    QTest::addRow("30 words in 24 rows") << kAnimals << 24;
    // 101 words do not fit 24 rows cleanly: the tall grid holds them.
    std::mt19937 random(101);
    const QString letters = QStringLiteral("EEEEETTTAAAOOIINNSSHHRRDLLUCMWFGYPBVK");
    QStringList long101;
    while (long101.size() < 101) {
        QString word;
        const int length = std::uniform_int_distribution<int>(4, 11)(random);
        for (int k = 0; k < length; ++k)
            word += letters[std::uniform_int_distribution<int>(0, letters.size() - 1)(random)];
        long101 << word;
    }
    QTest::addRow("101 words in the tall grid") << long101 << kTallLayoutRows;
}

void GenerationDriverTest::theCrosswordViewGetsTheKeptGridAgain() {
    QFETCH(QStringList, list);
    QFETCH(int, rows);
    Fixture f;
    f.setList(list);
    f.driver.seed(5);
    bool reshuffle = true;
    f.driver.fillGrid(reshuffle);
    const QString kept = f.doc.puzzle.gridText;
    const GridLayout expected = generateLayout(list, 5);
    QCOMPARE(kept, expected.text);
    QCOMPARE(expected.rows, rows);
    f.driver.layOutAgain();
    QCOMPARE(f.doc.puzzle.gridText, kept);
    QCOMPARE(f.doc.puzzle.gridRows, expected.rows);
    QCOMPARE(f.doc.puzzle.gridCols, expected.cols);
    QCOMPARE(f.doc.puzzle.gridCells, expected.cells());
}

void GenerationDriverTest::aLayoutToAvoidGivesWayToTheNextBest() {
    const QSize area(900, 650);
    const GridLayout best = generateLayout(kAnimals, 9, area);
    const GridLayout next = generateLayout(kAnimals, 9, area, {layoutKey(best)});
    QVERIFY(layoutKey(next) != layoutKey(best));
    QVERIFY(!isBetterLayout(next, best, area));
    // A single word lies one way only: avoided or not, it is the layout.
    const GridLayout alone = generateLayout({"ELEPHANT"}, 9, area);
    QCOMPARE(generateLayout({"ELEPHANT"}, 9, area, {layoutKey(alone)}).text, alone.text);
}

// Regenerate asks for another puzzle: even from the very same shuffles, not the one shown.
void GenerationDriverTest::regenerateGivesAnotherPuzzle() {
    Fixture f;
    f.setList(kAnimals);
    f.doc.editing = false;
    f.form.menu.mnuToolsRegenPuzzle->setEnabled(true);
    f.driver.seed(12);
    bool reshuffle = true;
    f.driver.fillGrid(reshuffle);
    const Puzzle& p = f.doc.puzzle;
    const QString shown = layoutKey({p.gridRows, p.gridCols, p.gridText});
    f.driver.seed(12);
    f.driver.regenerate();
    QVERIFY(layoutKey({p.gridRows, p.gridCols, p.gridText}) != shown);
    QCOMPARE(p.generatedWordCount, static_cast<int>(kAnimals.size()));
}

QTEST_MAIN(GenerationDriverTest)
#include "tst_generationdriver.moc"
