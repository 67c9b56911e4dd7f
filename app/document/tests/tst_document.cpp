#include "document/PuzzleDocument.h"
#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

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

QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
