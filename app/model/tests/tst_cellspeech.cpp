#include "model/CellSpeech.h"

#include <QTest>

using namespace quillory;

class CellSpeechTest : public QObject {
    Q_OBJECT
private slots:
    void spokenCellText_data();
    void spokenCellText();
};

void CellSpeechTest::spokenCellText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("blocked") << "*"
                             << "blocked";
    QTest::addRow("nothing typed") << ""
                                   << "empty";
    QTest::addRow("blank") << " "
                           << "empty";
    QTest::addRow("letter") << "C"
                            << "C";
    QTest::addRow("numbered, empty") << "12 "
                                     << "12, empty";
    QTest::addRow("number alone") << "3"
                                  << "3, empty";
    QTest::addRow("numbered letter") << "12 A"
                                     << "12, A";
    QTest::addRow("leading blank is no number") << " A"
                                                << " A";
}

void CellSpeechTest::spokenCellText() {
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(quillory::spokenCellText(text), spoken);
}

QTEST_GUILESS_MAIN(CellSpeechTest)
#include "tst_cellspeech.moc"
