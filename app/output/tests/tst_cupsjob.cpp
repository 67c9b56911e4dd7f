// Jobs handed to a real print server: a private cupsd whose queue writes what it receives
// into a file. Skipped, with the reason, where such a server cannot run.
#include "OutputFixture.h"
#include "PrivateCupsd.h"

#include "output/EmbossDocument.h"
#include "testing/RequiredTool.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillory;
using namespace quillory::testing;

// Sends emboss and print jobs through the output commands to a live print server and compares what
// arrives at its device. One server is started before the tests and shared by them, so each test
// that reads the device clears it before sending. Each test points its own fixture at the server's
// port, queues the dialog answers, triggers the command, then waits for the job to end before
// looking at messages or bytes.
class CupsJobTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void embossedBytesReachTheDevice();
    void printedPagesReachTheDeviceAsPdf();
    void unknownQueueIsReported();

private:
    void runToTheEnd(OutputFixture& f);
    PrivateCupsd cupsd_;
};

// Qt Test calls this before the first test, and a skip here skips them all. The port is 0 until
// start() has run.
void CupsJobTest::initTestCase() {
    const QString reason = cupsd_.start();
    if (!reason.isEmpty())
        QUILLORY_SKIP_WITHOUT("no private print server: " + reason);
}

void CupsJobTest::runToTheEnd(OutputFixture& f) {
    QSignalSpy finished(&f.output, &OutputCommands::jobFinished);
    // The wait runs the event loop, which delivers the signal. The extra five seconds let a job
    // that uses up kJobTimeoutMs still report its end.
    QVERIFY(finished.wait(kJobTimeoutMs + 5000));
    QCOMPARE(f.output.jobsRunning(), 0);
}

void CupsJobTest::embossedBytesReachTheDevice() {
    OutputFixture f("Animals");
    f.output.setPrintServer({"127.0.0.1", cupsd_.port()});
    f.setList(kAntelope);
    f.views.showCrossword();
    f.dialogs.messages.clear();
    // Answers the line width question; the expected document below must use the same 40 cells.
    f.dialogs.inputs = {QString("40")};
    f.dialogs.printChoices = {toQueue(PrivateCupsd::kQueue)};
    cupsd_.clearDevice();
    f.output.onEmbossTriggered();
    QVERIFY(f.dialogs.keyHook().active()); // the window is not held while the server works
    runToTheEnd(f);
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"The braille document was sent to the embosser. Print queue: embosser."});
    LouisTranslator louis(kDefaultBrailleTable);
    const QByteArray expected = embossDocument({"ANIMALS", outputLists(f.doc, f.shown, f.form.grid),
                                                brailleGridRows(f.form.grid, f.shown.firstGridCol)},
                                               louis, {40, 25});
    // The expected size is only the least to wait for: surplus bytes are returned too and fail the
    // comparison.
    QCOMPARE(cupsd_.deviceOutput(expected.size()), expected);
}

void CupsJobTest::printedPagesReachTheDeviceAsPdf() {
    OutputFixture f("Animals");
    f.output.setPrintServer({"127.0.0.1", cupsd_.port()});
    f.setList(kAntelope);
    f.views.showWordSearch();
    f.dialogs.messages.clear();
    f.dialogs.printChoices = {toQueue(PrivateCupsd::kQueue)};
    cupsd_.clearDevice();
    f.output.onPrintTriggered();
    runToTheEnd(f);
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"The puzzle was sent to the printer. Print queue: embosser."});
    // The PDF's size is not known beforehand, so 1000 is just a floor; the end marker checked
    // below shows that the file arrived whole.
    const QByteArray pdf = cupsd_.deviceOutput(1000);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
}

void CupsJobTest::unknownQueueIsReported() {
    OutputFixture f("Animals");
    f.output.setPrintServer({"127.0.0.1", cupsd_.port()});
    f.setList(kAntelope);
    f.views.showCrossword();
    f.dialogs.messages.clear();
    f.dialogs.inputs = {QString("40")};
    f.dialogs.printChoices = {toQueue("nowhere")};
    f.output.onEmbossTriggered();
    runToTheEnd(f);
    // Exactly one message: the failure must not come with a success report.
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages[0].text.startsWith("The job could not be sent to nowhere: "),
             qPrintable(f.dialogs.messages[0].text));
    QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Critical);
}

QTEST_MAIN(CupsJobTest)
#include "tst_cupsjob.moc"
