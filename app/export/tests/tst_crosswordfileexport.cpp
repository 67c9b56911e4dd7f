// Crossword files from other programs exported from the command line: the ipuz written back
// holds the file's own solution, numbers and clues; the pages and the braille carry its
// title, byline and clues; what cannot be made of such a file is refused, and nothing is
// written then.
#include "crosswordfiles/CrosswordFile.h"
#include "crosswordfiles/IpuzReader.h"
#include "export/ClassSetExport.h"
#include "output/LouisTranslator.h"

#include <liblouis/liblouis.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace quillory;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(QUILLORY_CROSSWORD_FIXTURES) + u'/' + name;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every square as the student meets it, and every entry with its clue: what the file means.
QStringList meaning(const StandardCrossword& puzzle) {
    QStringList lines{puzzle.title, puzzle.author, puzzle.copyright,
                      puzzle.checkable ? "checkable" : "not checkable"};
    const Crossword& crossword = puzzle.crossword;
    for (int r = 0; r < crossword.rows(); ++r) {
        QString row;
        for (int c = 0; c < crossword.cols(); ++c) {
            const PuzzleCell& cell = crossword.cell({r, c});
            row += cell.isBlocked() ? QStringLiteral("[#]")
                   : cell.kind == CellKind::Numbered
                       ? QStringLiteral("[%1%2]").arg(cell.number).arg(cell.answer)
                       : QStringLiteral("[%1]").arg(cell.answer);
        }
        lines << row;
    }
    for (const Entry& entry : crossword.entries()) {
        QString cells;
        for (const CellPos& pos : entry.cells)
            cells += QStringLiteral(" %1,%2").arg(pos.row).arg(pos.col);
        lines << QStringLiteral("%1 %2 %3 %4:%5")
                     .arg(entry.number)
                     .arg(entry.direction == Direction::Across ? "Across" : "Down", entry.answer,
                          entry.clue, cells);
    }
    return lines;
}

// Braille ASCII back to print with the document's own tables.
QString backTranslate(const QString& cells) {
    if (cells.trimmed().isEmpty())
        return {};
    const QByteArray tables = kDefaultBrailleTable.toLocal8Bit();
    std::vector<widechar> in;
    for (QChar ch : cells)
        in.push_back(ch.unicode());
    std::vector<widechar> out(in.size() * 8 + 32);
    int inLength = static_cast<int>(in.size());
    int outLength = static_cast<int>(out.size());
    if (!lou_backTranslateString(tables.constData(), in.data(), &inLength, out.data(), &outLength,
                                 nullptr, nullptr, 0))
        return QStringLiteral("<no back-translation>");
    QString text;
    for (int i = 0; i < outLength; ++i)
        text += QChar(static_cast<char16_t>(out[static_cast<size_t>(i)]));
    return text;
}

struct Run {
    int code = 0;
    QString said;
};

} // namespace

class CrosswordFileExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void theIpuzWrittenBackMeansWhatTheFileMeant_data();
    void theIpuzWrittenBackMeansWhatTheFileMeant();
    void whatCannotBeMadeIsRefusedAndNothingWritten_data();
    void whatCannotBeMadeIsRefusedAndNothingWritten();
    void optionsOfOurListsArePassedOverWithAWord();
    void thePagesCarryTheTitleBylineCluesAndNumbers();
    void theBrailleCarriesTheTitleBylineCluesAndNumbers();
    void theTextListsTheCluesAndTheAnswersWhenAsked();

private:
    Run run(ExportOptions options);

    QTemporaryDir dir_;
};

void CrosswordFileExportTest::init() {
    // Each run starts from settings of its own: the export reads the remembered choices.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
}

Run CrosswordFileExportTest::run(ExportOptions options) {
    Run result;
    QTextStream err(&result.said);
    result.code = runExport(options, err, [](const QString&) {
        return std::optional<QString>(); // a crossword file never asks
    });
    return result;
}

void CrosswordFileExportTest::theIpuzWrittenBackMeansWhatTheFileMeant_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("input"); // the name it is given to the export under
    QTest::addRow("ipuz 1") << "garden-v1.ipuz"
                            << "garden-v1.ipuz";
    QTest::addRow("ipuz 2, its own block and empty values, squares left out") << "garden-v2.ipuz"
                                                                              << "garden-v2.ipuz";
    QTest::addRow("ipuz without a solution") << "garden-no-solution.ipuz"
                                             << "garden-no-solution.ipuz";
    QTest::addRow("newspaper Across Lite file") << "newspaper15.puz"
                                                << "newspaper15.puz";
    QTest::addRow("scrambled Across Lite file") << "scrambled.puz"
                                                << "scrambled.puz";
    QTest::addRow("Across Lite told by its content") << "newspaper15.puz"
                                                     << "crossword.bin";
    QTest::addRow("ipuz told by its content") << "garden-v2.ipuz"
                                              << "garden.json";
}

void CrosswordFileExportTest::theIpuzWrittenBackMeansWhatTheFileMeant() {
    QFETCH(QString, source);
    QFETCH(QString, input);
    const CrosswordFileRead original = readCrosswordFile(fixture(source));
    QVERIFY2(original.ok(), qPrintable(original.reason));
    const QString copy = dir_.filePath(input);
    QFile::remove(copy);
    QVERIFY(QFile::copy(fixture(source), copy));

    ExportOptions options;
    options.format = ExportFormat::Ipuz;
    options.input = copy;
    options.output = dir_.filePath("out.ipuz");
    const Run done = run(options);
    QVERIFY2(done.code == kExitDone, qPrintable(done.said));
    QBuffer written;
    written.setData(bytesOf(options.output));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const CrosswordFileRead back = readIpuz(written);
    QVERIFY2(back.ok(), qPrintable(back.reason));
    QCOMPARE(meaning(back.puzzle), meaning(original.puzzle));
    QCOMPARE(back.puzzle.notes, original.puzzle.notes);
}

void CrosswordFileExportTest::whatCannotBeMadeIsRefusedAndNothingWritten_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("asked"); // --view VIEW, --copies N, --answers
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addRow("a rebus") << "rebus.puz"
                             << "pdf" << QStringList{} << kExitUnreadable << "Rebus squares";
    QTest::addRow("a wrong checksum") << "wrong-checksum.puz"
                                      << "brf" << QStringList{} << kExitUnreadable << "checksum";
    QTest::addRow("a grid wider than the longest braille line")
        << "wide.ipuz"
        << "brf" << QStringList{} << kExitBadArguments
        << "41 squares wide, more than 40 cells, the longest braille line: it cannot be embossed";
    QTest::addRow("a word search") << "garden-v1.ipuz"
                                   << "pdf" << QStringList{"wordsearch"} << kExitBadArguments
                                   << "its answers were not laid out from a word list";
    QTest::addRow("a word search with clues")
        << "newspaper15.puz"
        << "brf" << QStringList{"wordsearch-clues"} << kExitBadArguments << "makes no word search";
    QTest::addRow("a class set") << "newspaper15.puz"
                                 << "pdf" << QStringList{"copies"} << kExitBadArguments
                                 << "leave out --copies";
    QTest::addRow("an answer key of a scrambled file")
        << "scrambled.puz"
        << "pdf" << QStringList{"answers"} << kExitBadArguments << "so there is no answer key";
    QTest::addRow("the answers of a file without a solution")
        << "garden-no-solution.ipuz"
        << "txt" << QStringList{"answers"} << kExitBadArguments << "it has none";
}

void CrosswordFileExportTest::whatCannotBeMadeIsRefusedAndNothingWritten() {
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(QStringList, asked);
    QFETCH(int, code);
    QFETCH(QString, reason);
    // One letter of the solution changed: the file's checksums no longer match it.
    QByteArray wrong = bytesOf(fixture("newspaper15.puz"));
    wrong[0x34] = wrong[0x34] == 'A' ? 'B' : 'A';
    QFile damaged(dir_.filePath("wrong-checksum.puz"));
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write(wrong) == wrong.size());
    damaged.close();
    // One entry across 41 squares.
    QFile wide(dir_.filePath("wide.ipuz"));
    QVERIFY(wide.open(QIODevice::WriteOnly));
    wide.write(R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
                   "dimensions": {"width": 41, "height": 1}, "puzzle": [[1)" +
               QByteArray(",0").repeated(40) + R"(]], "clues": {"Across": [[1, "Long"]]}})");
    wide.close();

    ExportOptions options;
    options.format = format == "pdf"   ? ExportFormat::Pdf
                     : format == "brf" ? ExportFormat::Brf
                                       : ExportFormat::Txt;
    const bool made = source == "wrong-checksum.puz" || source == "wide.ipuz";
    options.input = made ? dir_.filePath(source) : fixture(source);
    options.output = dir_.filePath("refused.out");
    options.view = asked.contains("wordsearch")         ? ExportView::WordSearch
                   : asked.contains("wordsearch-clues") ? ExportView::WordSearchClues
                                                        : ExportView::FromList;
    options.copies = asked.contains("copies") ? 3 : 1;
    options.answers = asked.contains("answers");
    const Run done = run(options);
    QCOMPARE(done.code, code);
    QVERIFY2(done.said.startsWith("wrenly: ") && done.said.contains(reason), qPrintable(done.said));
    QVERIFY(!QFile::exists(options.output));
    QVERIFY(!QFile::exists(dir_.filePath("refused-1.out")));
}

// A seed and a password file mean nothing to a file's own crossword: the export goes on,
// saying so, and the grid is the file's.
void CrosswordFileExportTest::optionsOfOurListsArePassedOverWithAWord() {
    QFile password(dir_.filePath("password.txt"));
    QVERIFY(password.open(QIODevice::WriteOnly) && password.write("secret\n") > 0);
    password.close();
    ExportOptions options;
    options.format = ExportFormat::Ipuz;
    options.input = fixture("garden-v1.ipuz");
    options.output = dir_.filePath("seeded.ipuz");
    options.seed = 7;
    options.passwordFile = password.fileName();
    const Run done = run(options);
    QCOMPARE(done.code, kExitDone);
    QVERIFY2(done.said.contains("--seed is passed over") &&
                 done.said.contains("--password-file is passed over: a crossword file has no "
                                    "password"),
             qPrintable(done.said));
    QBuffer written;
    written.setData(bytesOf(options.output));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(meaning(readIpuz(written).puzzle), meaning(readCrosswordFile(options.input).puzzle));
}

// Read back from the PDF as a screen reader's PDF reader would: the heading, the clue rows
// with the file's numbers, and every number of the grid.
void CrosswordFileExportTest::thePagesCarryTheTitleBylineCluesAndNumbers() {
    ExportOptions options;
    options.format = ExportFormat::Pdf;
    options.input = fixture("newspaper15.puz");
    options.output = dir_.filePath("newspaper.pdf");
    const Run done = run(options);
    QVERIFY2(done.code == kExitDone, qPrintable(done.said));
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", options.output, "-"});
    QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
    // The PDF's fonts set "ffi" as one glyph, which the text gives back as a ligature.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC);
    const QStringList pages = text.split(u'\f');
    QVERIFY(pages.size() >= 2);
    for (const QString& page : pages.mid(0, 2)) {
        QVERIFY2(page.contains("Quillory Newspaper Practice"), qPrintable(page));
        QVERIFY(page.contains("Ada Teacher"));
        QVERIFY(page.contains(QString::fromUtf8("© 2026 the Quillory tests")));
    }
    const QString lists = QStringList(pages.mid(1)).join(u'\n').simplified();
    QVERIFY2(lists.contains("1. ACROSS: Pleasant smells (6 letters, row 1, column 1)"),
             qPrintable(lists));
    QVERIFY(lists.contains("7. ACROSS: Museum scene in miniature (7 letters, row 1, column 9)"));
    QVERIFY(lists.contains("59. DOWN: Game official, for short (3 letters,"));
    // The grid's numbers, in reading order, are the file's: 1 to 63 with none left out.
    const QStringList numbers = pages[0]
                                    .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)
                                    .filter(QRegularExpression("^\\d+$"));
    QStringList expected;
    for (int n = 1; n <= 63; ++n)
        expected << QString::number(n);
    QCOMPARE(numbers.mid(numbers.indexOf("1")), expected);
}

// The braille document back-translated: its first lines are the title and the byline, the
// Across rows start with the file's numbers, and each page is numbered.
void CrosswordFileExportTest::theBrailleCarriesTheTitleBylineCluesAndNumbers() {
    ExportOptions options;
    options.format = ExportFormat::Brf;
    options.input = fixture("newspaper15.puz");
    options.output = dir_.filePath("newspaper.brf");
    options.lines = 25;
    const Run done = run(options);
    QVERIFY2(done.code == kExitDone, qPrintable(done.said));
    const QStringList pages = QString::fromLatin1(bytesOf(options.output)).split(u'\f');
    QVERIFY(pages.size() > 2);
    QStringList lines;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList pageLines = pages[p].split("\r\n");
        if (pageLines.last().isEmpty())
            pageLines.removeLast();
        QCOMPARE(pageLines.size(), 25);
        QCOMPARE(backTranslate(pageLines.takeLast().trimmed()), QString::number(p + 1));
        for (const QString& line : pageLines)
            lines << backTranslate(line.trimmed());
    }
    QCOMPARE(lines.mid(0, 3), (QStringList{"Quillory Newspaper Practice", "Ada Teacher",
                                           QString::fromUtf8("© 2026 the Quillory tests")}));
    const QString all = lines.join(u' ').simplified();
    QVERIFY2(all.contains("1. ACROSS: Pleasant smells (6 letters, row 1, column 1)"),
             qPrintable(all));
    QVERIFY(all.contains("63. ACROSS: Bottles for a hip pocket"));
    QVERIFY(all.contains("38. DOWN: Hot pepper of Cr"));
    // The heading stands again over the grid.
    QCOMPARE(lines.count("Quillory Newspaper Practice"), 2);
}

void CrosswordFileExportTest::theTextListsTheCluesAndTheAnswersWhenAsked() {
    ExportOptions options;
    options.format = ExportFormat::Txt;
    options.input = fixture("newspaper15.puz");
    options.output = dir_.filePath("clues.txt");
    QCOMPARE(run(options).code, kExitDone);
    const QString clues = QString::fromUtf8(bytesOf(options.output));
    options.answers = true;
    options.output = dir_.filePath("answers.txt");
    QCOMPARE(run(options).code, kExitDone);
    const QString answers = QString::fromUtf8(bytesOf(options.output));

    const QString across = "1. ACROSS: Pleasant smells (6 letters, row 1, column 1)";
    QVERIFY(clues.startsWith(QString::fromUtf8("\uFEFFQuillory Newspaper Practice\r\nAda "
                                               "Teacher\r\n© 2026 the Quillory tests\r\n\r\n"
                                               "Across\r\n") +
                             across + "\r\n"));
    QVERIFY(clues.contains(QString::fromUtf8("38. DOWN: Hot pepper of Créole cooking")));
    QVERIFY(!clues.contains("AROMAS"));
    QVERIFY(answers.contains(across + " Answer: AROMAS\r\n"));
    QVERIFY(answers.contains("\r\nDown\r\n1. DOWN: Poisonous plant also called monkshood (7 "
                             "letters, row 1, column 1) Answer: ACONITE\r\n"));
}

QTEST_MAIN(CrosswordFileExportTest)
#include "tst_crosswordfileexport.moc"
