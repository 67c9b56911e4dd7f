#include "document/PuzzleDocument.h"
#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillory;

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void errorMessageNamesTheRoutineAndItsOwner_data();
    void errorMessageNamesTheRoutineAndItsOwner();
    void everyByteSurvivesTheCodePage();
    void codePageMapsTheHighControlsBothWays();
    void categoryIsTheBaseNameOfThePuzzleFile();
    void modifiedIsSignalledWhenItFlips();
    void aReplacedDocumentStartsWithNoPlayAndUnmodified();
    void theTrimmedGridIsTheCrosswordPlayed();
};

void DocumentTest::errorMessageNamesTheRoutineAndItsOwner_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<bool>("module");
    QTest::addColumn<QString>("expected");
    QTest::addRow("form") << 53 << "fillGrid" << false
                          << "Error 53 (File not found) in procedure fillGrid of Form frmQuillory";
    QTest::addRow("module")
        << 429 << "InitComRec" << true
        << "Error 429 (Component can't be started) in procedure InitComRec of Module wrenlyModMain";
}

void DocumentTest::errorMessageNamesTheRoutineAndItsOwner() {
    QFETCH(int, number);
    QFETCH(QString, procedure);
    QFETCH(bool, module);
    QFETCH(QString, expected);
    const RuntimeError error = RuntimeError::of(static_cast<ErrorNumber>(number));
    QCOMPARE(errorMessage(error, procedure, module ? ErrorOwner::MainModule : ErrorOwner::MainForm),
             expected);
}

void DocumentTest::everyByteSurvivesTheCodePage() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = fromCodePage(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toCodePage(text), all);
}

void DocumentTest::codePageMapsTheHighControlsBothWays() {
    QCOMPARE(fromCodePage("\x80\x81\xe9"), QString::fromUtf8("\u20ac\u0081\u00e9"));
    QCOMPARE(toCodePage(QString::fromUtf8("\u2019\u4e2d")), QByteArray("\x92?"));
}

void DocumentTest::categoryIsTheBaseNameOfThePuzzleFile() {
    PuzzleDocument doc;
    QCOMPARE(doc.category(), QString());
    doc.puzzleFilePath = QStringLiteral("/home/t/Quillory/Farm Animals.qyl");
    QCOMPARE(doc.category(), QStringLiteral("Farm Animals"));
}

void DocumentTest::modifiedIsSignalledWhenItFlips() {
    PuzzleDocument doc;
    QSignalSpy changes(&doc.modification, &Modification::modificationChanged);
    doc.setModified(true);
    doc.setModified(true);
    QVERIFY(doc.isModified());
    doc.setModified(false);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes[0][0].toBool(), true);
    QCOMPARE(changes[1][0].toBool(), false);
}

// The window keeps one document and its listeners; opening another list replaces what it
// holds.
void DocumentTest::aReplacedDocumentStartsWithNoPlayAndUnmodified() {
    PuzzleDocument doc;
    doc.setModified(true);
    PuzzleCell square;
    square.kind = CellKind::Letter;
    doc.crosswordPlay.start(Crossword({{square}}, {}));
    QSignalSpy stopped(&doc.crosswordPlay, &CrosswordPlay::stopped);
    QSignalSpy changes(&doc.modification, &Modification::modificationChanged);
    doc = PuzzleDocument{};
    QVERIFY(!doc.crosswordPlay.session());
    QVERIFY(!doc.isModified());
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(changes.size(), 1);
}

// Laid out:            trimmed (a row removed above, column 0 hidden, the last cut):
//   * * * *             * C A T
//   * C A T             * A * *
//   * A * *
//   * B * *             CAB runs past the trimmed grid: only its squares on it remain.
void DocumentTest::theTrimmedGridIsTheCrosswordPlayed() {
    const QVector<QVector<QString>> cells = {
        {"*", "*", "*", "*"}, {"*", "C", "A", "T"}, {"*", "A", "*", "*"}, {"*", "B", "*", "*"}};
    CrosswordNumbering numbering;
    numbering.cells = {{1, 1, 1}};
    numbering.across = {{1, 1, 1, "CAT", "clue of CAT"}};
    numbering.down = {{1, 1, 1, "CAB", "clue of CAB"}};
    const Crossword played = trimmedCrossword(Crossword::fromLayout(cells, numbering), 1, 2, 4, 1);
    QCOMPARE(played.rows(), 2);
    QCOMPARE(played.cell({0, 1}).number, 1);
    QCOMPARE(played.cell({0, 1}).answer, u'C');
    QVERIFY(played.cell({1, 0}).isBlocked());
    const std::optional<Entry> across = played.entryStartingAt({0, 1}, Direction::Across);
    QVERIFY(across);
    QCOMPARE(across->cells, (QVector<CellPos>{{0, 1}, {0, 2}, {0, 3}}));
    const std::optional<Entry> down = played.entryThrough({1, 1}, Direction::Down);
    QVERIFY(down);
    QCOMPARE(down->cells, (QVector<CellPos>{{0, 1}, {1, 1}}));
    QCOMPARE(down->answer, "CAB");
}

QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
