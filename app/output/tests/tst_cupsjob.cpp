// Jobs handed to a real print server: a private cupsd whose queue writes what it receives
// into a file. Skipped, with the reason, where such a server cannot run.
#include "OutputFixture.h"

#include "PrivateCupsd.h"
#include "output/PuzzleOutput.h"

#include "export/ClassSetExport.h"
#include "files/LockSettings.h"
#include "files/PuzzleFile.h"
#include "output/EmbossDocument.h"
#include "platform/Cipher.h"
#include "testing/RequiredTool.h"

#include <QFile>

#include <QSignalSpy>
#include <QTest>

using namespace quillory;
using namespace quillory::testing;

class CupsJobTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void embossedBytesReachTheDevice();
    void printedPagesReachTheDeviceAsPdf();
    void unknownQueueIsReported();
    void exportedBrailleIsWhatTheEmbosserGets();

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
    f.dialogs.inputs = {QString("40")};
    f.dialogs.printChoices = {toQueue(PrivateCupsd::kQueue)};
    cupsd_.clearDevice();
    f.output.onEmbossTriggered();
    QVERIFY(f.dialogs.keyHook().active()); // the window is not held while the server works
    runToTheEnd(f);
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"The braille document was sent to the embosser. Print queue: embosser."});
    LouisTranslator louis(kDefaultBrailleTable);
    const QByteArray expected = embossDocument(
        {"ANIMALS", outputLists(f.doc, f.shown), brailleGridRows(puzzleSheet(f.doc, f.shown))},
        louis, {40, 25});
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

// The braille file the command line writes for a list, with a page length of its own, is
// byte for byte what File > Emboss sends the embosser for the same puzzle.
void CupsJobTest::exportedBrailleIsWhatTheEmbosserGets() {
    OutputFixture f("Animals");
    WordList list;
    for (const auto& [word, clue] : kAntelope) {
        list.words[list.wordCount] = word;
        list.clues[list.wordCount] = clue;
        ++list.wordCount;
    }
    const LockSettings lock;
    QString key;
    QFile file(f.home.filePath("Animals.qyl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    writePuzzleFile(file, list, encipherText(lock.masterValue, key, lock.fixedKey), lock.fixedKey);
    file.close();
    ExportOptions options;
    options.format = ExportFormat::Brf;
    options.lines = 22;
    options.seed = 7;
    options.input = file.fileName();
    options.output = f.home.filePath("exported.brf");
    QTextStream err(stderr);
    QCOMPARE(runExport(options, err, [](const QString&) { return std::nullopt; }), kExitDone);
    QFile exported(options.output);
    QVERIFY(exported.open(QIODevice::ReadOnly));

    // The window opens the same list and lays it out from the same seed.
    f.doc.list = list;
    f.doc.puzzleFilePath = file.fileName();
    f.doc.editing = false;
    f.driver.seed(7);
    f.views.seed(7);
    bool reshuffle = true;
    f.driver.fillGrid(reshuffle);
    f.driver.buildPlacedWordList();
    f.views.showCrossword();
    f.settings.setValue(settings::kEmbossLinesPerPage, 22);
    OutputCommands output(f.doc, f.shown, f.form, f.dialogs, f.settings);
    output.setPrintServer({"127.0.0.1", cupsd_.port()});
    f.dialogs.inputs = {QString("40")};
    f.dialogs.printChoices = {toQueue(PrivateCupsd::kQueue)};
    cupsd_.clearDevice();
    QSignalSpy finished(&output, &OutputCommands::jobFinished);
    output.onEmbossTriggered();
    QVERIFY(finished.wait(kJobTimeoutMs + 5000));
    const QByteArray expected = exported.readAll();
    QCOMPARE(expected.count('\f') + 1, expected.count('\n') / 22);
    QCOMPARE(cupsd_.deviceOutput(expected.size()), expected);
}

QTEST_MAIN(CupsJobTest)
#include "tst_cupsjob.moc"
