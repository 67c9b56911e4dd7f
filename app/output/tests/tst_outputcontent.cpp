// What the printout and the embossed copy hold: the lists as the student sees them on
// screen, taken from the document's crossword, and the grid one braille cell per square.
#include "output/AnswerKey.h"
#include "output/LouisTranslator.h"
#include "output/OutputContent.h"
#include "output/PrintedGrid.h"
#include "output/PuzzleOutput.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

class OutputContentTest : public QObject {
    Q_OBJECT
private slots:
    void crosswordRowsAndPlacesFromTheEntries();
    void wordSearchesPrintWhatIsPlaced();
    void crosswordSquaresAsBraille();
    void wordSearchSquaresAsBraille();
    void aPuzzleHalfSolvedPrintsWhatWasTyped();
    void aWordSearchHalfSolvedPrintsItsFoundWordsGreen();
    void louisGivesBrailleAscii_data();
    void louisGivesBrailleAscii();
    void brailleTableFromTheSettings();
};

namespace {

// DEER across and KITE across, ROE down from DEER's last letter, under an empty row and
// right of an empty column that the screen trims off; K typed into 3 Across.
Puzzle deerKiteRoe() {
    const QStringList rows = {"*****", "*DEER", "****O", "*KITE"};
    QVector<QVector<QString>> cells;
    for (const QString& row : rows) {
        cells.append(QVector<QString>());
        for (QChar letter : row)
            cells.back().append(QString(letter));
    }
    Puzzle puzzle;
    const CrosswordNumbering numbering =
        numberCrossword(cells, {"DEER", "ROE", "KITE"}, {"Has antlers", "Fish eggs", "It flies"});
    puzzle.crossword = Crossword::fromLayout(cells, numbering);
    puzzle.crossword.cell({3, 1}).typed = u'K';
    return puzzle;
}

} // namespace

// The rows are the crossword's entries; each one's place is its first square, counted from
// the top-left square of the grid as trimmed. The editor's boxes are never read.
void OutputContentTest::crosswordRowsAndPlacesFromTheEntries() {
    PuzzleDocument doc;
    doc.puzzle = deerKiteRoe();
    ShownPuzzle shown;
    shown.view = PuzzleView::Crossword;
    const OutputLists lists = outputLists(doc, shown);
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
    OutputLists lists = outputLists(doc, shown);
    QCOMPARE(lists.entries, QStringList{"PIGEON"});
    QVERIFY(!lists.entriesAreClues);
    shown.view = PuzzleView::WordSearchWithClues;
    lists = outputLists(doc, shown);
    QCOMPARE(lists.entries, QStringList{"City bird"});
    QVERIFY(lists.entriesAreClues);
}

// Blocked "=", the letter a square shows, dots 3-6 for an empty square or a bare clue
// number, so that no square is a blank; the trimmed border is not embossed. The puzzle
// shows what was typed, its key every answer.
void OutputContentTest::crosswordSquaresAsBraille() {
    const Crossword& crossword = deerKiteRoe().crossword;
    QCOMPARE(brailleGridRows(crosswordSheet(crossword, CrosswordLetters::Typed)),
             (QStringList{"----", "===-", "K---"}));
    QCOMPARE(brailleGridRows(crosswordSheet(crossword, CrosswordLetters::Answers)),
             (QStringList{"DEER", "===O", "KITE"}));
}

// Printed or embossed half-way through, the sheet holds the letters the student typed
// into the crossword being played; its key still holds every answer.
void OutputContentTest::aPuzzleHalfSolvedPrintsWhatWasTyped() {
    PuzzleDocument doc;
    doc.puzzle = deerKiteRoe();
    doc.crosswordPlay.start(doc.puzzle.crossword);
    PlaySession& play = *doc.crosswordPlay.session();
    QVERIFY(play.moveTo({1, 1}));
    for (QChar letter : QStringLiteral("DE"))
        QVERIFY(play.type(letter));
    ShownPuzzle shown;
    shown.view = PuzzleView::Crossword;
    QCOMPARE(brailleGridRows(puzzleSheet(doc, shown)), (QStringList{"DE--", "===-", "K---"}));
    QCOMPARE(brailleGridRows(answerSheet(doc, shown)), (QStringList{"DEER", "===O", "KITE"}));
}

// A word search's letters as the screen shows them, from its first visible column.
void OutputContentTest::wordSearchSquaresAsBraille() {
    const WordSearchLetters letters{{"XaB*", "YC D"}, 400};
    QCOMPARE(brailleGridRows(wordSearchSheet(letters, 1, 12)), (QStringList{"AB=", "C-D"}));
}

// The document's letters are printed from the first visible column, the word found green
// as on screen; the key keeps the placed words' letters and none of the student's colour.
void OutputContentTest::aWordSearchHalfSolvedPrintsItsFoundWordsGreen() {
    PuzzleDocument doc;
    doc.puzzle.wordSearch = {{"QCATZ", "QBEEX", "QDOGY"}, 540};
    doc.puzzle.cellFontSize = 14;
    doc.puzzle.placedWords = {"CAT", "BEE"};
    doc.puzzle.placedCount = 2;
    doc.play.foundWords[0] = "BEE";
    doc.play.foundCount = 1;
    ShownPuzzle shown;
    shown.view = PuzzleView::WordSearch;
    shown.firstGridCol = 1;
    const PrintedGrid sheet = puzzleSheet(doc, shown);
    QCOMPARE(brailleGridRows(sheet), (QStringList{"CATZ", "BEEX", "DOGY"}));
    QCOMPARE(sheet.colWidths, QVector<int>(4, 540));
    QCOMPARE(sheet.rowHeights, QVector<int>(3, 540));
    for (int r = 0; r < sheet.rows(); ++r) {
        for (int c = 0; c < sheet.cols(); ++c) {
            const bool found = r == 1 && c < 3;
            QCOMPARE(sheet.square(r, c).backColor == kFoundWordColour, found);
            QCOMPARE(sheet.square(r, c).fontSize, 14.0);
        }
    }
    const PrintedGrid key = answerSheet(doc, shown);
    QCOMPARE(brailleGridRows(key), (QStringList{"CAT-", "BEE-", "----"}));
    QVERIFY(!key.square(1, 0).backColor.has_value());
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
