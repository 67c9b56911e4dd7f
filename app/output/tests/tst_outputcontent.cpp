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
    void crosswordRowsAndPlacesFromTheGrid();
    void wordSearchesPrintWhatIsPlaced();
    void gridCellsAsBraille();
    void louisGivesBrailleAscii_data();
    void louisGivesBrailleAscii();
    void brailleTableFromTheSettings();
};

// Numbers 1 to 3, 2 Down only, on a grid whose first column is hidden; 3 shows a typed
// letter. Each row's place is its numbered square, counted from the first visible column.
// The editor's boxes are never read.
void OutputContentTest::crosswordRowsAndPlacesFromTheGrid() {
    PuzzleDocument doc;
    Puzzle& p = doc.puzzle;
    p.acrossWords = {"", "DEER", "", "KITE"};
    p.acrossClues = {"", "Has antlers", "", "It flies"};
    p.acrossNumbers = {1, 3};
    p.downWords = {"", "", "ROE"};
    p.downClues = {"", "", "Fish eggs"};
    p.downNumbers = {2};
    ShownPuzzle shown;
    shown.view = PuzzleView::Crossword;
    shown.firstGridCol = 1;
    GridModel grid;
    grid.setRows(3);
    grid.setCols(5);
    const QStringList texts = {"*", "1", " ", " ",   "2", "*", "*", "*",
                               "*", " ", "*", "3 K", " ", " ", " "};
    for (int i = 0; i < texts.size(); ++i)
        grid.setText(i / 5, i % 5, texts[i]);
    const OutputLists lists = outputLists(doc, shown, grid);
    QVERIFY(lists.crossword);
    QCOMPARE(lists.acrossRows, (QStringList{"1. ACROSS: Has antlers", "3. ACROSS: It flies"}));
    QCOMPARE(lists.downRows, QStringList{"2. DOWN: Fish eggs"});
    const auto placeText = [](const QVector<EntryPlace>& places) {
        QStringList texts;
        for (const EntryPlace& place : places)
            texts << QStringLiteral("%1 letters at %2,%3")
                         .arg(place.length)
                         .arg(place.row)
                         .arg(place.col);
        return texts;
    };
    QCOMPARE(placeText(lists.acrossPlaces), (QStringList{"4 letters at 1,1", "4 letters at 3,1"}));
    QCOMPARE(placeText(lists.downPlaces), QStringList{"3 letters at 1,4"});
}

void OutputContentTest::wordSearchesPrintWhatIsPlaced() {
    PuzzleDocument doc;
    doc.list.words[0] = "PIGEON";
    doc.list.words[1] = "CATERPILLAR"; // in the list, not in the grid
    doc.list.wordCount = 2;
    doc.puzzle.placedWords = {"PIGEON"};
    doc.puzzle.placedClues = {"City bird"};
    doc.puzzle.placedCount = 1;
    ShownPuzzle shown;
    shown.view = PuzzleView::WordSearch;
    OutputLists lists = outputLists(doc, shown, GridModel());
    QCOMPARE(lists.entries, QStringList{"PIGEON"});
    QVERIFY(!lists.entriesAreClues);
    shown.view = PuzzleView::WordSearchWithClues;
    lists = outputLists(doc, shown, GridModel());
    QCOMPARE(lists.entries, QStringList{"City bird"});
    QVERIFY(lists.entriesAreClues);
}

// Blocked "=", a typed letter, dots 3-6 for an empty square or a bare clue number, so that
// no square is a blank; the hidden columns left of the first visible one are not embossed.
void OutputContentTest::gridCellsAsBraille() {
    GridModel grid;
    grid.setRows(2);
    grid.setCols(5);
    const QStringList texts = {"*", "12 K", "12", " ", "A", "*", "*", "3", "B", "*"};
    for (int i = 0; i < texts.size(); ++i)
        grid.setText(i / 5, i % 5, texts[i]);
    QCOMPARE(brailleGridRows(grid, 1), (QStringList{"K--A", "=-B="}));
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
