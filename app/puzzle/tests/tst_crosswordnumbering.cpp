// How the first cells of the crossword are numbered and what the two lists and the
// per-number answers then hold, on small hand-made grids.
#include "core/CrosswordNumbering.h"
#include "puzzle/CrosswordLists.h"

#include <QTest>

using namespace quillory;

namespace {

QVector<QVector<QString>> cellsOf(const QStringList& rows) {
    QVector<QVector<QString>> cells;
    for (const QString& row : rows) {
        QVector<QString> line;
        for (QChar ch : row)
            line.append(QString(ch));
        cells.append(line);
    }
    return cells;
}

QStringList cluesOf(const QStringList& words) {
    QStringList clues;
    for (const QString& word : words)
        clues << "clue of " + word;
    return clues;
}

// "3 DOG" for each row of a list; "3@2,0" for each numbered cell.
QStringList rowsOf(const QVector<ClueEntry>& entries) {
    QStringList rows;
    for (const ClueEntry& entry : entries)
        rows << QStringLiteral("%1 %2").arg(entry.number).arg(entry.word);
    return rows;
}

QStringList numberedCellsOf(const CrosswordNumbering& numbering) {
    QStringList cells;
    for (const NumberedCell& cell : numbering.cells)
        cells << QStringLiteral("%1@%2,%3").arg(cell.number).arg(cell.row).arg(cell.col);
    return cells;
}

// Numbers 1 to 5, with 2 and 4 Down only.
const QStringList kFiveNumbers = {"CAT*O", //
                                  "****W", //
                                  "DOG*L", //
                                  "**N**", //
                                  "EMU**"};
const QStringList kFiveWords = {"CAT", "OWL", "DOG", "GNU", "EMU"};

} // namespace

class CrosswordNumberingTest : public QObject {
    Q_OBJECT
private slots:
    void firstCellsAreNumberedInReadingOrder_data();
    void firstCellsAreNumberedInReadingOrder();
    void perNumberArraysAndDisplayAnswers_data();
    void perNumberArraysAndDisplayAnswers();
    void everyRowCanBeSolved_data();
    void everyRowCanBeSolved();
};

void CrosswordNumberingTest::firstCellsAreNumberedInReadingOrder_data() {
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QStringList>("numberedCells");
    QTest::addColumn<QStringList>("across");
    QTest::addColumn<QStringList>("down");
    QTest::addRow("one number for a cell starting across and down")
        << QStringList{"CAT", "A**", "R**"} << QStringList{"CAT", "CAR"} << QStringList{"1@0,0"}
        << QStringList{"1 CAT"} << QStringList{"1 CAR"};
    QTest::addRow("numbers 1 to 5, 2 and 4 down only")
        << kFiveNumbers << kFiveWords << QStringList{"1@0,0", "2@0,4", "3@2,0", "4@2,2", "5@4,0"}
        << QStringList{"1 CAT", "3 DOG", "5 EMU"} << QStringList{"2 OWL", "4 GNU"};
    QTest::addRow("a word placed twice")
        << QStringList{"CAT*CAT"} << QStringList{"CAT"} << QStringList{"1@0,0", "2@0,4"}
        << QStringList{"1 CAT", "2 CAT"} << QStringList{};
    // Keys per word would let the second place of CAT take over the first cell's text,
    // and COW would lose its row.
    QTest::addRow("a down word placed twice, once under an across word")
        << QStringList{"COW*C", "A***A", "T***T"} << QStringList{"COW", "CAT"}
        << QStringList{"1@0,0", "2@0,4"} << QStringList{"1 COW"} << QStringList{"1 CAT", "2 CAT"};
    // A row for CAT would ask for three letters where the number's answer is CATS.
    QTest::addRow("a shorter word beginning a longer one down gives way")
        << QStringList{"C", "A", "T", "S"} << QStringList{"CAT", "CATS"} << QStringList{"1@0,0"}
        << QStringList{} << QStringList{"1 CATS"};
    QTest::addRow("a shorter word beginning a longer one across gives way")
        << QStringList{"CATS"} << QStringList{"CAT", "CATS"} << QStringList{"1@0,0"}
        << QStringList{"1 CATS"} << QStringList{};
    QTest::addRow("a word inside a run is no entry")
        << QStringList{"PANTRY"} << QStringList{"PANTRY", "ANT"} << QStringList{"1@0,0"}
        << QStringList{"1 PANTRY"} << QStringList{};
}

void CrosswordNumberingTest::firstCellsAreNumberedInReadingOrder() {
    QFETCH(QStringList, grid);
    QFETCH(QStringList, placed);
    QFETCH(QStringList, numberedCells);
    QFETCH(QStringList, across);
    QFETCH(QStringList, down);
    const CrosswordNumbering numbering = numberCrossword(cellsOf(grid), placed, cluesOf(placed));
    QCOMPARE(numberedCellsOf(numbering), numberedCells);
    QCOMPARE(rowsOf(numbering.across), across);
    QCOMPARE(rowsOf(numbering.down), down);
    for (const ClueEntry& entry : numbering.across + numbering.down)
        QCOMPARE(entry.clue, "clue of " + entry.word);
}

void CrosswordNumberingTest::perNumberArraysAndDisplayAnswers_data() {
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QStringList>("acrossWords");
    QTest::addColumn<QStringList>("downWords");
    QTest::addColumn<QStringList>("acrossDisplay");
    QTest::addColumn<QStringList>("downDisplay");
    QTest::addColumn<QVector<qint16>>("downNumbers");
    QTest::addRow("numbers 1 to 5, 2 and 4 down only")
        << kFiveNumbers << kFiveWords << QStringList{"", "CAT", "", "DOG", "", "EMU"}
        << QStringList{"", "", "OWL", "", "GNU"} << QStringList{"", "CAT", "DOG", "EMU"}
        << QStringList{"", "OWL", "GNU"} << QVector<qint16>{2, 4};
    QTest::addRow("a shorter word beginning a longer one down")
        << QStringList{"C", "A", "T", "S"} << QStringList{"CAT", "CATS"} << QStringList{""}
        << QStringList{"", "CATS"} << QStringList{""} << QStringList{"", "CATS"}
        << QVector<qint16>{1};
}

void CrosswordNumberingTest::perNumberArraysAndDisplayAnswers() {
    QFETCH(QStringList, grid);
    QFETCH(QStringList, placed);
    QFETCH(QStringList, acrossWords);
    QFETCH(QStringList, downWords);
    QFETCH(QStringList, acrossDisplay);
    QFETCH(QStringList, downDisplay);
    QFETCH(QVector<qint16>, downNumbers);
    Puzzle puzzle;
    // What an earlier build left must not show through.
    puzzle.acrossWords = QStringList(9, "OLD");
    puzzle.downDisplayAnswers = QStringList(9, "OLD");
    storeCrosswordLists(puzzle, numberCrossword(cellsOf(grid), placed, cluesOf(placed)));
    QCOMPARE(puzzle.acrossWords, acrossWords);
    QCOMPARE(puzzle.downWords, downWords);
    QCOMPARE(puzzle.acrossDisplayAnswers, acrossDisplay);
    QCOMPARE(puzzle.downDisplayAnswers, downDisplay);
    QCOMPARE(puzzle.downNumbers, downNumbers);
    for (int k = 1; k < downWords.size(); ++k)
        QCOMPARE(puzzle.downClues.value(k),
                 downWords[k].isEmpty() ? "" : "clue of " + downWords[k]);
}

void CrosswordNumberingTest::everyRowCanBeSolved_data() {
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QStringList>("counted");
    QTest::addRow("numbers 1 to 5") << kFiveNumbers << kFiveWords << kFiveWords;
    QTest::addRow("CAT at the start of CATERPILLAR down")
        << QStringList{"CHIP", "A***", "T***", "E***", "R***", "P***",
                       "I***", "L***", "L***", "A***", "R***"}
        << QStringList{"CAT", "CATERPILLAR", "CHIP"} << QStringList{"CATERPILLAR", "CHIP"};
    QTest::addRow("CAT at the start of CATS across, and in a column of its own")
        << QStringList{"CATS", "A***", "T***"} << QStringList{"CATS", "CAT"}
        << QStringList{"CATS", "CAT"};
    QTest::addRow("ANT inside PANTRY")
        << QStringList{"PANTRY"} << QStringList{"PANTRY", "ANT"} << QStringList{"PANTRY"};
}

// Each row's answer is the answer its number checks against, and its length is what the
// student is told; the goal counts only words that have a row.
void CrosswordNumberingTest::everyRowCanBeSolved() {
    QFETCH(QStringList, grid);
    QFETCH(QStringList, placed);
    QFETCH(QStringList, counted);
    Puzzle puzzle;
    puzzle.placedWords = placed;
    puzzle.placedClues = cluesOf(placed) << QString();
    puzzle.placedCount = static_cast<qint16>(placed.size());
    const CrosswordNumbering numbering = numberCrossword(cellsOf(grid), placed, cluesOf(placed));
    storeCrosswordLists(puzzle, numbering);
    keepNumberedWords(puzzle, numbering);
    for (int row = 1; row < puzzle.acrossDisplayAnswers.size(); ++row)
        QCOMPARE(puzzle.acrossDisplayAnswers[row],
                 puzzle.acrossWords[puzzle.acrossNumbers[row - 1]]);
    for (int row = 1; row < puzzle.downDisplayAnswers.size(); ++row)
        QCOMPARE(puzzle.downDisplayAnswers[row], puzzle.downWords[puzzle.downNumbers[row - 1]]);
    QCOMPARE(puzzle.placedWords, counted);
    QCOMPARE(puzzle.placedCount, counted.size());
    QCOMPARE(puzzle.placedClues, cluesOf(counted) << QString());
}

QTEST_GUILESS_MAIN(CrosswordNumberingTest)
#include "tst_crosswordnumbering.moc"
