// What the printout and the embossed copy hold: the lists as the student sees them on
// screen, taken from the document, and the grid one braille cell per grid cell.
#include "output/LouisTranslator.h"
#include "output/OutputContent.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

class OutputContentTest : public QObject {
    Q_OBJECT
private slots:
    void crosswordRowsFromThePerNumberArrays();
    void wordSearchesPrintWhatIsPlaced();
    void gridCellsAsBraille();
    void louisGivesBrailleAscii_data();
    void louisGivesBrailleAscii();
    void brailleTableFromTheSettings();
};

// Numbers 1 to 3; 2 is Down only, and 3 starts both a Down word and a shorter one that
// begins it. The editor's boxes are never read.
void OutputContentTest::crosswordRowsFromThePerNumberArrays() {
    PuzzleDocument doc;
    Puzzle& p = doc.puzzle;
    p.placedWords = {"DEER", "BEE", "KANGAROO", "KANGA"};
    p.placedClues = {"Has antlers", "It buzzes", "It hops", "Joey's mother"};
    p.acrossWords = {"", "DEER"};
    p.acrossClues = {"", "Has antlers"};
    p.acrossNumbers = {1};
    p.acrossDisplayAnswers = {"", "DEER"};
    p.downWords = {"", "", "BEE", "KANGAROO"};
    p.downClues = {"", "", "It buzzes", "It hops"};
    p.downNumbers = {2, 3, 3};
    p.downDisplayAnswers = {"", "BEE", "KANGAROO", "KANGA"};
    ProgramState state;
    state.crosswordShown = true;
    const OutputLists lists = outputLists(doc, state);
    QVERIFY(lists.crossword);
    QCOMPARE(lists.acrossRows, QStringList{"1. ACROSS: Has antlers"});
    QCOMPARE(lists.downRows,
             (QStringList{"2. DOWN: It buzzes", "3. DOWN: It hops", "3. DOWN: Joey's mother"}));
}

void OutputContentTest::wordSearchesPrintWhatIsPlaced() {
    PuzzleDocument doc;
    doc.list.words[0] = "PIGEON";
    doc.list.words[1] = "CATERPILLAR"; // in the list, not in the grid
    doc.list.wordCount = 2;
    doc.puzzle.placedWords = {"PIGEON"};
    doc.puzzle.placedClues = {"City bird"};
    doc.puzzle.placedCount = 1;
    ProgramState state;
    state.wordSearchShown = true;
    OutputLists lists = outputLists(doc, state);
    QCOMPARE(lists.entries, QStringList{"PIGEON"});
    QVERIFY(!lists.entriesAreClues);
    state.wordSearchShown = false;
    state.wordSearchCluesShown = true;
    lists = outputLists(doc, state);
    QCOMPARE(lists.entries, QStringList{"City bird"});
    QVERIFY(lists.entriesAreClues);
}

// Blocked "=", a typed letter, a blank for an empty cell or a bare clue number; the hidden
// columns left of the first visible one are not embossed.
void OutputContentTest::gridCellsAsBraille() {
    GridModel grid;
    grid.setRows(2);
    grid.setCols(5);
    const QStringList texts = {"*", "12 K", "12", " ", "A", "*", "*", "3", "B", "*"};
    for (int i = 0; i < texts.size(); ++i)
        grid.setText(i / 5, i % 5, texts[i]);
    QCOMPARE(brailleGridRows(grid, 1), (QStringList{"K  A", "= B="}));
}

void OutputContentTest::louisGivesBrailleAscii_data() {
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("braille");
    QTest::addRow("lower-case word") << "kangaroo"
                                     << "KANG>OO";
    QTest::addRow("capital") << "It hops"
                             << ",X HOPS";
    QTest::addRow("word in capitals") << "ANTELOPE"
                                      << ",,ANTELOPE";
    QTest::addRow("contractions") << "caterpillar"
                                  << "CAT]PILL>";
    QTest::addRow("clue row") << "3. ACROSS: Becomes a butterfly"
                              << "#C4 ,,ACR3 ,2COMES A BUTT]FLY";
    QTest::addRow("empty") << ""
                           << "";
}

void OutputContentTest::louisGivesBrailleAscii() {
    QFETCH(QString, print);
    QFETCH(QString, braille);
    LouisTranslator louis(kDefaultBrailleTable);
    QVERIFY(louis.isReady());
    QCOMPARE(louis.translate(print), braille);
}

void OutputContentTest::brailleTableFromTheSettings() {
    QTemporaryDir home;
    SettingsStore settings(home.filePath("settings.reg"));
    QCOMPARE(brailleTableSetting(settings), kDefaultBrailleTable);
    settings.writeSetting(kSettingsKey, "BrailleTable", "en-ueb-g1.ctb", REG_SZ);
    QCOMPARE(brailleTableSetting(settings), QStringLiteral("en-us-brf.dis,en-ueb-g1.ctb"));
    LouisTranslator gradeOne(brailleTableSetting(settings));
    QCOMPARE(gradeOne.translate("caterpillar"), QStringLiteral("CATERPILLAR"));
    QVERIFY(!LouisTranslator("no-such-table.ctb").isReady());
}

QTEST_GUILESS_MAIN(OutputContentTest)
#include "tst_outputcontent.moc"
