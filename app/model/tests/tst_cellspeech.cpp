#include "model/CellSpeech.h"

#include <QTest>

using namespace quillory;

class CellSpeechTest : public QObject {
    Q_OBJECT
private slots:
    void squareSaid_data();
    void squareSaid();
    void wordSearchCellSaid_data();
    void wordSearchCellSaid();
};

void CellSpeechTest::squareSaid_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");
    const int blocked = int(CellKind::Blocked);
    const int numbered = int(CellKind::Numbered);
    const int letter = int(CellKind::Letter);
    QTest::addRow("blocked") << blocked << 0 << ""
                             << "blocked";
    QTest::addRow("empty letter square") << letter << 0 << ""
                                         << "empty";
    QTest::addRow("letter typed") << letter << 0 << "C"
                                  << "C";
    QTest::addRow("numbered, empty") << numbered << 12 << ""
                                     << "12, empty";
    QTest::addRow("numbered letter") << numbered << 12 << "A"
                                     << "12, A";
    QTest::addRow("three-digit number") << numbered << 104 << "Q"
                                        << "104, Q";
}

void CellSpeechTest::squareSaid() {
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    GridModel grid;
    grid.setRows(1);
    grid.setCols(1);
    PuzzleCell square;
    square.kind = CellKind(kind);
    square.number = number;
    square.typed = typed.isEmpty() ? QChar() : typed[0];
    grid.setSquare(0, 0, square);
    QCOMPARE(quillory::spokenCellText(grid.cell(0, 0)), spoken);
}

void CellSpeechTest::wordSearchCellSaid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("letter") << "C"
                            << "C";
    QTest::addRow("nothing yet") << ""
                                 << "empty";
    QTest::addRow("blank") << " "
                           << "empty";
    QTest::addRow("unfilled") << "*"
                              << "blocked";
}

void CellSpeechTest::wordSearchCellSaid() {
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    GridModel::Cell cell;
    cell.text = text;
    QCOMPARE(quillory::spokenCellText(cell), spoken);
}

QTEST_GUILESS_MAIN(CellSpeechTest)
#include "tst_cellspeech.moc"
