// File > Emboss and File > Print as the user meets them: the questions, the messages and
// the files written, for a crossword and a word search built by the real views.
#include "OutputFixture.h"

#include "output/PuzzleOutput.h"

#include "output/EmbossDocument.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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

class OutputCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void embossCrosswordToABrailleFile();
    void wrongWidthIsAskedAgain();
    void pageLengthFromTheSettings_data();
    void pageLengthFromTheSettings();
    void braillePageLengthIsAskedAndKept();
    void printSizeIsKeptAndUsed();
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
    f.dialogs.messages.clear();
    f.dialogs.inputs = {QString("30")};
    const QString chosen = f.home.filePath("animals.pdf");
    f.dialogs.printChoices = {toFile(chosen)};
    f.output.onEmbossTriggered();
    const QString written = f.home.filePath("animals.brf");
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"The braille document was written to " + written + "."});
    QVERIFY(f.dialogs.keyHook().active());
    const QByteArray bytes = readAll(written);
    for (const QByteArray& line : bytes.split('\n')) {
        QByteArray cells = line;
        cells.replace('\r', "").replace('\f', "");
        QVERIFY2(cells.size() <= 30, line.constData());
        for (char c : cells)
            QVERIFY2(c >= 0x20 && c <= 0x5F, line.constData());
    }
    LouisTranslator louis(kDefaultBrailleTable);
    const OutputLists lists = outputLists(f.doc, f.shown);
    QCOMPARE(lists.acrossRows.size() + lists.downRows.size(), f.doc.puzzle.placedCount);
    QVERIFY(bytes.contains("\r\n" + louis.translate(lists.acrossRows.first()).toLatin1()));
    QVERIFY(bytes.startsWith(QByteArray(11, ' ') + ",,ANIMALS\r\n")); // 16 - 4.5 -> 12, less 1
    const QByteArray expected = embossDocument(
        {"ANIMALS", lists, brailleGridRows(puzzleSheet(f.doc, f.shown))}, louis, {30, 25});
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
void OutputCommandsTest::pageLengthFromTheSettings_data() {
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("pageLines");
    QTest::addRow("22 as kept") << 22u << 22;
    QTest::addRow("100 brought down to 28") << 100u << 28;
    QTest::addRow("12 brought up to 20") << 12u << 20;
}

// Every page of the file is as long as the settings say, within 20 to 28 lines.
void OutputCommandsTest::pageLengthFromTheSettings() {
    QFETCH(quint32, stored);
    QFETCH(int, pageLines);
    OutputFixture f("Animals");
    f.setList(kAntelope);
    f.views.showCrossword();
    f.settings.writeSetting(kSettingsKey, "EmbossLinesPerPage", stored, REG_DWORD);
    f.dialogs.inputs = {QString("30")};
    f.dialogs.printChoices = {toFile(f.home.filePath("animals.brf"))};
    f.output.onEmbossTriggered();
    const QList<QByteArray> pages = readAll(f.home.filePath("animals.brf")).split('\f');
    QVERIFY(pages.size() >= 2);
    for (const QByteArray& page : pages)
        QCOMPARE(page.count('\n'), pageLines);
}

// File > Braille Page Length asks again after an answer outside 20 to 28, keeps the answer
// for every later emboss, and leaves the setting alone when cancelled.
void OutputCommandsTest::braillePageLengthIsAskedAndKept() {
    OutputFixture f("Animals");
    f.dialogs.inputs = {QString("35"), QString("22")};
    QCOMPARE(f.output.askBrailleLines().value_or(QString()),
             QStringLiteral("Braille pages of 22 lines."));
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"Please enter a number from 20 to 28"});
    QCOMPARE(f.dialogs.prompts.first(),
             QStringLiteral("Enter number of lines per braille page (20 to 28)"));
    QCOMPARE(f.settings.value(settings::kEmbossLinesPerPage), 22);
    f.dialogs.inputs = {std::nullopt};
    QVERIFY(!f.output.askBrailleLines());
    QCOMPARE(f.settings.value(settings::kEmbossLinesPerPage), 22);
}

// The print size chosen in the File menu is kept, checked in the menu, said, and used:
// the large print's clues are half as tall again as the standard print's.
void OutputCommandsTest::printSizeIsKeptAndUsed() {
    OutputFixture f("Animals");
    f.setList(kAntelope);
    f.views.showCrossword();
    QVERIFY(f.form.menu.mnuFilePrintStandard->isChecked());
    const auto clueHeight = [&f](const QString& name) {
        const QString pdf = f.home.filePath(name);
        f.dialogs.printChoices = {toFile(pdf)};
        f.output.onPrintTriggered();
        QProcess tool;
        tool.start("pdftotext", {"-bbox", "-f", "2", "-l", "2", pdf, "-"});
        tool.waitForFinished(20000);
        static const QRegularExpression word(
            "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Fast<");
        const QRegularExpressionMatch m =
            word.match(QString::fromUtf8(tool.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0.0;
    };
    const double standard = clueHeight("standard.pdf");
    QCOMPARE(f.output.choosePrintSize(PrintSize::Large),
             QStringLiteral("Large print: clues in 18 point, squares of 12 millimetres."));
    QCOMPARE(f.settings.value(settings::kPrintSize), QStringLiteral("large"));
    QVERIFY(f.form.menu.mnuFilePrintLarge->isChecked());
    QVERIFY(!f.form.menu.mnuFilePrintStandard->isChecked());
    const double large = clueHeight("large.pdf");
    QVERIFY2(standard > 0 && large >= standard * 1.5,
             qPrintable(QStringLiteral("%1 and %2").arg(standard).arg(large)));
    // Another start finds the choice as it was left.
    f.form.menu.mnuFilePrintStandard->setChecked(true);
    OutputCommands later(f.doc, f.shown, f.form, f.dialogs, f.settings);
    QVERIFY(f.form.menu.mnuFilePrintLarge->isChecked());
    QCOMPARE(f.output.toggleSolidBlocks(), QStringLiteral("Blocked squares print solid black."));
    QVERIFY(f.form.menu.mnuFilePrintSolidBlocks->isChecked());
    QVERIFY(f.settings.value(settings::kPrintSolidBlocks));
}

void OutputCommandsTest::tooManyColumnsForThirtyCells() {
    OutputFixture f("Wide");
    f.form.grid.setRows(2);
    f.form.grid.setCols(33);
    f.doc.puzzle.wordSearch = {{QString(33, u'A'), QString(33, u'B')}, 400};
    f.shown.firstGridCol = 2; // 31 visible columns
    f.form.gridControl.show();
    f.dialogs.inputs = {QString("30")};
    f.dialogs.printChoices = {toFile(f.home.filePath("wide.brf"))};
    f.output.onEmbossTriggered();
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"The number of columns exceed the number of characters per line!"});
    QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Critical);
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
