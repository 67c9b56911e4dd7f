// File > Emboss and File > Print as the user meets them: the questions, the messages and
// the files written, for a crossword and a word search built by the real views.
#include "OutputFixture.h"

#include "output/EmbossDocument.h"

#include <QFile>
#include <QTest>

using namespace quillory;
using namespace quillory::testing;

namespace {

// A file that can't be opened reads as empty bytes, so a missing output fails the caller's content
// check instead of stopping the test here.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test. Every one builds its own OutputFixture, queues the
// answers for the dialogs before triggering a command, then compares the recorded messages and the
// files under the fixture's home folder, so no test depends on another having run.
class OutputCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void embossCrosswordToABrailleFile();
    void wrongWidthIsAskedAgain();
    void pageLengthFromTheSettings();
    void tooManyColumnsForThirtyCells();
    void cancelledOrNothingToOutput();
    void printToPdfFile();
};

// After a file is opened the editor's boxes are empty; the crossword's clue rows still come
// from the document. Only Braille ASCII, no line past the width.
void OutputCommandsTest::embossCrosswordToABrailleFile() {
    OutputFixture f("Animals");
    f.setList(kAntelope);
    f.views.showCrossword();
    QCOMPARE(f.form.cboWordList.count(), 0);
    // Cleared after the view is built, so the exact list compared below holds only what the emboss
    // command says.
    f.dialogs.messages.clear();
    f.dialogs.inputs = {QString("30")};
    // The chosen name ends in .pdf on purpose: the braille must land beside it as animals.brf.
    const QString chosen = f.home.filePath("animals.pdf");
    f.dialogs.printChoices = {toFile(chosen)};
    f.output.onEmbossTriggered();
    const QString written = f.home.filePath("animals.brf");
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"The braille document was written to " + written + "."});
    QVERIFY(f.dialogs.keyHook().active());
    const QByteArray bytes = readAll(written);
    // Splitting at the line feed leaves a carriage return on each line, and a form feed may open
    // one. Neither takes up a cell, so both are dropped before the width and the character range
    // are checked.
    for (const QByteArray& line : bytes.split('\n')) {
        QByteArray cells = line;
        cells.replace('\r', "").replace('\f', "");
        QVERIFY2(cells.size() <= 30, line.constData());
        for (char c : cells)
            QVERIFY2(c >= 0x20 && c <= 0x5F, line.constData());
    }
    LouisTranslator louis(kDefaultBrailleTable);
    const OutputLists lists = outputLists(f.doc, f.shown, f.form.grid);
    QCOMPARE(lists.acrossRows.size() + lists.downRows.size(), f.doc.puzzle.placedCount);
    QVERIFY(bytes.contains("\r\n" + louis.translate(lists.acrossRows.first()).toLatin1()));
    QVERIFY(bytes.startsWith(QByteArray(11, ' ') + ",,ANIMALS\r\n")); // 16 - 4.5 -> 12, less 1
    // The same function builds the expected bytes, so this proves that the command passes on the
    // right title, lists, grid and width; the literal checks above pin the layout itself.
    const QByteArray expected = embossDocument(
        {"ANIMALS", lists, brailleGridRows(f.form.grid, f.shown.firstGridCol)}, louis, {30, 25});
    QCOMPARE(bytes, expected);
}

// 35 is not a width: the warning, then the question again; 40.4 counts as 40.
void OutputCommandsTest::wrongWidthIsAskedAgain() {
    OutputFixture f("Birds");
    f.setList(kAntelope);
    f.views.showWordSearch();
    f.dialogs.messages.clear();
    f.dialogs.inputs = {QString("35"), QString("40.4")};
    f.dialogs.printChoices = {toFile(f.home.filePath("birds"))};
    f.output.onEmbossTriggered();
    QCOMPARE(f.dialogs.prompts, QStringList(2, "Enter number of characters per line"));
    // The warning about 35 comes first, then the message that ends the successful run.
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("Please enter either 30 or 40"));
    QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Exclamation);
    const QByteArray bytes = readAll(f.home.filePath("birds.brf"));
    // The indent also proves the width: at 30 cells the title would start from 16 - 3.5, well
    // short of 17 blanks.
    QVERIFY(bytes.startsWith(QByteArray(17, ' ') + ",,BIRDS\r\n\r\n")); // 21 - 3.5 -> 18
    for (const QString& word : f.doc.puzzle.placedWords)
        QVERIFY(bytes.contains("\r\n" + word.toLatin1() + "\r\n"));
}

// An embosser with short pages: the grid and its title start on a new page.
void OutputCommandsTest::pageLengthFromTheSettings() {
    OutputFixture f("Animals");
    f.setList(kAntelope);
    f.views.showCrossword();
    const QByteArray title = QByteArray(11, ' ') + ",,ANIMALS\r\n";
    // Both passes write the same file. The title must be found twice each time, once more for the
    // grid, so a second run that appended would count four. Only at 12 lines does a form feed
    // stand right before a title.
    for (const quint32 lines : {100u, 12u}) {
        f.settings.writeSetting(kSettingsKey, "EmbossLinesPerPage", lines, REG_DWORD);
        f.dialogs.inputs = {QString("30")};
        f.dialogs.printChoices = {toFile(f.home.filePath("animals.brf"))};
        f.output.onEmbossTriggered();
        const QByteArray bytes = readAll(f.home.filePath("animals.brf"));
        QCOMPARE(bytes.count(title), 2);
        QCOMPARE(bytes.contains("\f" + title), lines == 12);
    }
}

void OutputCommandsTest::tooManyColumnsForThirtyCells() {
    OutputFixture f("Wide");
    // The grid is sized by hand because no view is run here. Only visible columns count: 33 - 2 =
    // 31 is refused at 30 cells, 33 - 3 = 30 just fits.
    f.form.grid.setRows(2);
    f.form.grid.setCols(33);
    f.shown.firstGridCol = 2; // 31 visible columns
    f.form.gridControl.show();
    f.dialogs.inputs = {QString("30")};
    f.dialogs.printChoices = {toFile(f.home.filePath("wide.brf"))};
    f.output.onEmbossTriggered();
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"The number of columns exceed the number of characters per line!"});
    QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Critical);
    // The refusal must come before anything is written, even though a print choice was waiting.
    QVERIFY(!QFile::exists(f.home.filePath("wide.brf")));
    f.shown.firstGridCol = 3; // 30 columns fit
    f.dialogs.inputs = {QString("30")};
    f.dialogs.printChoices = {toFile(f.home.filePath("wide.brf"))};
    f.output.onEmbossTriggered();
    QVERIFY(QFile::exists(f.home.filePath("wide.brf")));
}

void OutputCommandsTest::cancelledOrNothingToOutput() {
    OutputFixture f("Zoo");
    f.output.onEmbossTriggered();
    f.output.onPrintTriggered();
    QCOMPARE(f.dialogs.messageTexts(), (QStringList{"There is no puzzle on screen to emboss.",
                                                    "There is no puzzle on screen to print."}));
    f.setList(kAntelope);
    f.views.showCrossword();
    f.dialogs.messages.clear();
    // The hook is set inactive before one cancel and active before the other, which shows that a
    // command leaves it as it was found rather than always switching it on.
    f.dialogs.keyHook().setGridFocused(false);
    f.output.onEmbossTriggered(); // the line-width box is cancelled
    // The width is asked before the print dialog, so cancelling it means that dialog never opens.
    QCOMPARE(f.dialogs.printRequests, 0);
    QVERIFY(!f.dialogs.keyHook().active());
    f.dialogs.keyHook().setGridFocused(true);
    f.output.onPrintTriggered(); // the print dialog is cancelled
    QCOMPARE(f.dialogs.printRequests, 1);
    QVERIFY(f.dialogs.messages.isEmpty());
    QVERIFY(f.dialogs.keyHook().active());
}

void OutputCommandsTest::printToPdfFile() {
    OutputFixture f("Animals");
    f.setList(kAntelope);
    f.views.showWordSearchWithClues();
    f.dialogs.messages.clear();
    const QString pdf = f.home.filePath("animals.pdf");
    f.dialogs.printChoices = {toFile(pdf)};
    f.output.onPrintTriggered();
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"The puzzle was printed to " + pdf + "."});
    // A PDF file begins with this signature, so a missing or empty file fails here too.
    QVERIFY(readAll(pdf).startsWith("%PDF"));
}

QTEST_MAIN(OutputCommandsTest)
#include "tst_outputcommands.moc"
