// The embossed document, byte for byte, with a translator that returns the print text
// unchanged, so that each print text is as many cells long as it has characters; its
// uncontracted text is in capitals, to tell the two apart.
#include "output/BrailleGrid.h"
#include "output/BrailleLines.h"
#include "output/EmbossDocument.h"
#include "output/LouisTranslator.h"
#include "output/OutputCommands.h"

#include <QRegularExpression>
#include <QTest>

using namespace quillory;

namespace {

class PlainTranslator : public BrailleTranslator {
public:
    QString translate(const QString& text) override { return text; }
    QString translateUncontracted(const QString& text) override { return text.toUpper(); }
};

QStringList numberedWords(int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
    return words;
}

EmbossInput wordSearch(const QStringList& words) {
    EmbossInput input;
    input.title = QStringLiteral("ZOO");
    input.lists.entries = words;
    input.gridRows = {QStringLiteral("CAT"), QStringLiteral("DOG")};
    return input;
}

// A braille page as embossed: its lines, blank lines filling it out, and its number at the
// right of its last line.
QString page(const QString& text, int number, int width = 40, int length = 25) {
    const auto used = static_cast<int>(text.count(QStringLiteral("\r\n")));
    return text + QStringLiteral("\r\n").repeated(length - 1 - used) +
           QString::number(number).rightJustified(width) + QStringLiteral("\r\n");
}

QStringList lines(const QByteArray& bytes) {
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
}

// The line after the word search's heading and its runover lines: its first word.
qsizetype firstWordLine(const QStringList& all) {
    qsizetype i = 0;
    while (i < all.size() && !all[i].startsWith(QStringLiteral("Words to find")))
        ++i;
    ++i;
    while (i < all.size() && all[i].startsWith(QStringLiteral("  ")))
        ++i;
    return i;
}

// A crossword of 101 clues, long enough to take several pages at any width.
EmbossInput longCrossword(int gridRows) {
    EmbossInput input;
    input.title = QStringLiteral("ZOO");
    input.lists.crossword = true;
    for (int i = 1; i <= 101; ++i) {
        QStringList& rows = i % 2 ? input.lists.acrossRows : input.lists.downRows;
        QVector<EntryPlace>& places = i % 2 ? input.lists.acrossPlaces : input.lists.downPlaces;
        rows << QStringLiteral("%1. ACROSS: clue %1 of a list that runs over").arg(i);
        places << EntryPlace{i % 10 + 1, i % 20 + 1, 5};
    }
    for (int r = 0; r < gridRows; ++r)
        input.gridRows << QStringLiteral("=-A-").repeated(5);
    return input;
}

// The pages of a document, each as its lines, the last being its number line.
QList<QStringList> pagesOf(const QByteArray& bytes) {
    QList<QStringList> pages;
    for (const QString& page : QString::fromLatin1(bytes).split(u'\f')) {
        QStringList lines = page.split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast();
        pages << lines;
    }
    return pages;
}

QStringList withoutBlanks(const QList<QStringList>& pages) {
    QStringList text;
    for (const QStringList& page : pages)
        for (const QString& line : page.mid(0, page.size() - 1))
            if (!line.trimmed().isEmpty())
                text << line;
    return text;
}

} // namespace

class EmbossDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void titleLead_data();
    void titleLead();
    void crosswordByteForByte();
    void wordSearchOneColumnByteForByte_data();
    void wordSearchOneColumnByteForByte();
    void columnThresholds_data();
    void columnThresholds();
    void sixtyWordsAllEmbossed();
    void twoColumnsKeepABlankOrFallBack();
    void linesWrapAtTheWidth();
    void gridRowsAndColumnsAreNumbered_data();
    void gridRowsAndColumnsAreNumbered();
    void tooWideGridComesInNumberedParts();
    void gridStartsANewPageWhenItDoesNotFit_data();
    void gridStartsANewPageWhenItDoesNotFit();
    void everyPageHasItsLengthAndNumber_data();
    void everyPageHasItsLengthAndNumber();
    void keyIsATranscribersNote();
    void tallGridRunsOnUnderItsGuide();
    void lineWidthAnswers_data();
    void lineWidthAnswers();
    void brailleFileNames_data();
    void brailleFileNames();
};

void EmbossDocumentTest::titleLead_data() {
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lead");
    QTest::addRow("5 on 40: 18.5 rounds to 18") << 5 << 40 << 17;
    QTest::addRow("6 on 40") << 6 << 40 << 17;
    QTest::addRow("7 on 40: 17.5 rounds to 18") << 7 << 40 << 17;
    QTest::addRow("6 on 30") << 6 << 30 << 12;
    QTest::addRow("39 on 40") << 39 << 40 << 1;
    QTest::addRow("40 on 40: no lead") << 40 << 40 << 0;
    QTest::addRow("45 on 40: no lead") << 45 << 40 << 0;
}

void EmbossDocumentTest::titleLead() {
    QFETCH(int, cells);
    QFETCH(int, width);
    QFETCH(int, lead);
    QCOMPARE(quillory::titleLead(cells, width), lead);
}

// Title, the key to the squares, the Across block under its heading row, the Down block
// under its own, each row saying where its entry starts, the title again, then the grid
// under its column guide with its rows numbered. A number stays on the line of its word.
void EmbossDocumentTest::crosswordByteForByte() {
    EmbossInput input;
    input.title = QStringLiteral("ZOO");
    input.lists.crossword = true;
    input.lists.acrossRows = {QStringLiteral("1. ACROSS: Big cat"),
                              QStringLiteral("3. ACROSS: Pet")};
    input.lists.acrossPlaces = {{1, 1, 4}, {2, 2, 3}};
    input.lists.downRows = {QStringLiteral("2. DOWN: Farm bird")};
    input.lists.downPlaces = {{1, 4, 2}};
    input.gridRows = {QStringLiteral("----"), QStringLiteral("=---"), QStringLiteral("=-=-")};
    PlainTranslator plain;
    const QString title = QString(19, u' ') + QStringLiteral("ZOO"); // 21 - 1.5 = 19.5 -> 20
    const QString first = title + "\r\n\r\n"
                                  "      @.<= blocked square, full cell\r\n"
                                  "      - open square, dots 3 and 6\r\n"
                                  "      Rows are numbered at the left; the\r\n"
                                  "    top line counts columns.@.>\r\n\r\n"
                                  "ACROSS\r\n"
                                  "1. ACROSS: Big cat (4 letters, row 1,\r\n  column 1)\r\n"
                                  "3. ACROSS: Pet (3 letters, row 2,\r\n  column 2)\r\n\r\n\r\n"
                                  "DOWN\r\n"
                                  "2. DOWN: Farm bird (2 letters, row 1,\r\n  column 4)\r\n"
                                  "\r\n\r\n\r\n";
    // The grid and its title do not fit under the lists: they start page 2.
    const QString second = title + "\r\n\r\n\r\n  1234\r\n1 ----\r\n2 =---\r\n3 =-=-\r\n\r\n";
    const QString expected = page(first, 1) + u'\f' + page(second, 2);
    QCOMPARE(QString::fromLatin1(embossDocument(input, plain, {40, 25})), expected);
}

void EmbossDocumentTest::wordSearchOneColumnByteForByte_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    const QString title40 = QString(19, u' ') + QStringLiteral("ZOO");
    const QString title30 = QString(13, u' ') + QStringLiteral("ZOO"); // 16 - 1.5 = 14.5 -> 14
    const QString grid = "  123\r\n1 CAT\r\n2 DOG\r\n\r\n";
    QTest::addRow("40 cells") << 40
                              << page(title40 +
                                          "\r\n\r\n      @.<Rows are numbered at the left;\r\n"
                                          "    the top line counts columns.@.>\r\n\r\n" +
                                          grid +
                                          "Words to find, letter by letter:\r\nW01\r\nW02\r\n\r\n",
                                      1, 40);
    QTest::addRow("30 cells: the empty row past the end")
        << 30
        << page(title30 +
                    "\r\n\r\n      @.<Rows are numbered at\r\n    the left; the top line\r\n"
                    "    counts columns.@.>\r\n\r\n" +
                    grid + "Words to find, letter by\r\n  letter:\r\nW01\r\nW02\r\n\r\n\r\n",
                1, 30);
}

// The grid comes first, its rows numbered, then the words to find, uncontracted.
void EmbossDocumentTest::wordSearchOneColumnByteForByte() {
    QFETCH(int, width);
    QFETCH(QString, expected);
    PlainTranslator plain;
    QCOMPARE(QString::fromLatin1(embossDocument(wordSearch(numberedWords(2)), plain, {width, 25})),
             expected);
}

void EmbossDocumentTest::columnThresholds_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("twoColumns");
    QTest::addRow("23 words on 40") << 40 << 23 << false;
    QTest::addRow("24 words on 40") << 40 << 24 << true;
    QTest::addRow("24 words on 30") << 30 << 24 << false;
    QTest::addRow("25 words on 30") << 30 << 25 << true;
}

// In two columns the first line holds word 1 and, at the middle of the line, word 26.
void EmbossDocumentTest::columnThresholds() {
    QFETCH(int, width);
    QFETCH(int, words);
    QFETCH(bool, twoColumns);
    PlainTranslator plain;
    const QStringList all =
        lines(embossDocument(wordSearch(numberedWords(words)), plain, {width, 100}));
    const qsizetype firstWord = firstWordLine(all);
    const QString right = words > 25 ? QStringLiteral("W26") : QString();
    QCOMPARE(all[firstWord], twoColumns ? QStringLiteral("W01").leftJustified(width / 2) + right
                                        : QStringLiteral("W01"));
    if (twoColumns)
        QCOMPARE(all[firstWord + 25], QString()); // 25 lines, then the end of the block
    else
        QCOMPARE(all[firstWord + words - 1], QStringLiteral("W%1").arg(words));
}

// Every word is embossed: 60 words take two columns of 30 lines.
void EmbossDocumentTest::sixtyWordsAllEmbossed() {
    PlainTranslator plain;
    const QStringList all = lines(embossDocument(wordSearch(numberedWords(60)), plain, {40, 100}));
    const qsizetype first = firstWordLine(all);
    QCOMPARE(all[first], QStringLiteral("W01").leftJustified(20) + QStringLiteral("W31"));
    QCOMPARE(all[first + 29], QStringLiteral("W30").leftJustified(20) + QStringLiteral("W60"));
    QCOMPARE(all[first + 30], QString());
}

// A left entry that would touch the right one sends the whole list to one column.
void EmbossDocumentTest::twoColumnsKeepABlankOrFallBack() {
    PlainTranslator plain;
    QStringList words = numberedWords(30);
    words[3] = QStringLiteral("ABCDEFGHIJKLMNOPQRST"); // 20 cells, the whole left column
    const QStringList all = lines(embossDocument(wordSearch(words), plain, {40, 100}));
    QCOMPARE(all.mid(firstWordLine(all), 5),
             (QStringList{"W01", "W02", "W03", "ABCDEFGHIJKLMNOPQRST", "W05"}));
    words[3] = QStringLiteral("ABCDEFGHIJKLMNOPQRS"); // 19 cells leave one blank
    const QStringList fits = lines(embossDocument(wordSearch(words), plain, {40, 100}));
    QCOMPARE(fits[firstWordLine(fits) + 3], QStringLiteral("ABCDEFGHIJKLMNOPQRS W29"));
}

void EmbossDocumentTest::linesWrapAtTheWidth() {
    EmbossInput input;
    input.title = QStringLiteral("A VERY LONG TITLE THAT DOES NOT FIT ON ONE LINE OF CELLS");
    input.lists.crossword = true;
    input.lists.acrossRows = {QStringLiteral("1. ACROSS: A clue that is much longer than thirty "
                                             "cells of braille")};
    input.gridRows = {QStringLiteral("AB")};
    PlainTranslator plain;
    const QStringList all = lines(embossDocument(input, plain, {30, 25}));
    for (const QString& line : all)
        QVERIFY2(line.size() <= 30, qPrintable(line));
    QCOMPARE(all[0], QStringLiteral("A VERY LONG TITLE THAT DOES"));
    QCOMPARE(all[1], QStringLiteral("  NOT FIT ON ONE LINE OF CELLS"));
    const qsizetype row = all.indexOf(QStringLiteral("ACROSS")) + 1;
    QCOMPARE(all[row], QStringLiteral("1. ACROSS: A clue that is much"));
    QCOMPARE(all[row + 1], QStringLiteral("  longer than thirty cells of"));
    QCOMPARE(all[row + 2], QStringLiteral("  braille"));
}

void EmbossDocumentTest::gridRowsAndColumnsAreNumbered_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("louis");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("three rows") << QStringList{"CAT", "DOG", "EMU"} << 40 << false
                                << QStringList{"  123", "1 CAT", "2 DOG", "3 EMU"};
    QStringList ten(10, "=-");
    QStringList tenNumbered{"   12"};
    for (int r = 1; r <= 10; ++r)
        tenNumbered << QStringLiteral("%1 =-").arg(r, 2);
    QTest::addRow("ten rows, numbers right-aligned") << ten << 40 << false << tenNumbered;
    // The number sign takes the blank before the squares; the figures 1 to 0 are A to J.
    QTest::addRow("braille numbers") << QStringList(11, "-----------") << 40 << true
                                     << (QStringList{"   #ABCDEFGHIJA", " #A -----------"});
    QStringList nine(9, QString(28, u'-'));
    QTest::addRow("nine rows of 28 fill 30 cells")
        << nine << 30 << false
        << (QStringList{"  " + QStringLiteral("1234567890").repeated(3).left(28)} +
            QStringList{"1 " + nine[0]});
    QTest::addRow("too wide: in parts of whole columns, each headed and counted")
        << QStringList{"ABCDE", "FGHIJ"} << 5 << false
        << QStringList{"columns 1 to 3", "  123", "1 ABC", "2 FGH", "",
                       "columns 4 to 5", "  45",  "1 DE",  "2 IJ"};
    // Ten rows take two cells for their numbers: 27 squares a line, then the 28th.
    QStringList wide{"columns 1 to 27", "   " + QStringLiteral("1234567890").repeated(3).left(27)};
    for (int r = 1; r <= 10; ++r)
        wide << QStringLiteral("%1 ").arg(r, 2) + QString(27, u'-');
    wide << ""
         << "columns 28 to 28"
         << "   8";
    for (int r = 1; r <= 10; ++r)
        wide << QStringLiteral("%1 -").arg(r, 2);
    QTest::addRow("ten rows of 28 on 30 cells")
        << QStringList(10, QString(28, u'-')) << 30 << false << wide;
    // In braille the part's guide starts with the number sign, as the whole grid's does.
    QTest::addRow("braille parts")
        << QStringList(2, QString(12, u'-')) << 10 << true
        << QStringList{"COLUMNS #A TO #G",  "  #ABCDEFG", "#A -------", "#B -------", "",
                       "COLUMNS #H TO #AB", "  #HIJAB",   "#A -----",   "#B -----"};
}

// Each row after its number, the first squares of all rows in one column, and above them
// the last figure of each column's number; a grid too wide for the line in parts.
void EmbossDocumentTest::gridRowsAndColumnsAreNumbered() {
    QFETCH(QStringList, rows);
    QFETCH(int, width);
    QFETCH(bool, louis);
    QFETCH(QStringList, lines);
    PlainTranslator plain;
    LouisTranslator braille(kDefaultBrailleTable);
    BrailleTranslator& translator = louis ? static_cast<BrailleTranslator&>(braille) : plain;
    const QStringList numbered = numberedGrid(rows, width, translator).lines;
    const bool inParts = lines.contains(QString());
    QCOMPARE(numbered.mid(0, lines.size()), lines);
    if (!inParts)
        QCOMPARE(numbered.size(), rows.size() + 1);
    else
        QCOMPARE(numbered.size(), lines.size());
    // A part's heading is text, which the embosser wraps like any other.
    for (const QString& line : numbered)
        QVERIFY2(line.size() <= width || line.contains(u' '), qPrintable(line));
}

// A grid too wide for the line with its row numbers comes in numbered parts, and the key
// says so: every square embossed once, no line wrapped.
void EmbossDocumentTest::tooWideGridComesInNumberedParts() {
    EmbossInput input = wordSearch(numberedWords(2));
    input.gridRows = QStringList(10, QString(29, u'A'));
    PlainTranslator plain;
    const QStringList all = lines(embossDocument(input, plain, {30, 100}));
    QVERIFY2(
        all.join(u' ').simplified().contains(QStringLiteral("The grid is too wide for one line: it "
                                                            "comes in 2 parts")),
        qPrintable(all.join(u'|')));
    QVERIFY(all.contains(QStringLiteral("columns 1 to 27")));
    QVERIFY(all.contains(QStringLiteral("columns 28 to 29")));
    QCOMPARE(all.count(QStringLiteral(" 1 ") + QString(27, u'A')), 1);
    QCOMPARE(all.count(QStringLiteral("10 AA")), 1);
    for (const QString& line : all)
        QVERIFY2(line.size() <= 30, qPrintable(line));
}

void EmbossDocumentTest::gridStartsANewPageWhenItDoesNotFit_data() {
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<bool>("newPage");
    // The key and the lists take 34 lines, 24 on page 1 and 10 on page 2, which leaves 14
    // lines on page 2 for the grid's title, two blank lines, the column guide and the rows.
    QTest::addRow("10 rows fit") << 10 << false;
    QTest::addRow("11 rows do not") << 11 << true;
}

void EmbossDocumentTest::gridStartsANewPageWhenItDoesNotFit() {
    QFETCH(int, gridRows);
    QFETCH(bool, newPage);
    EmbossInput input;
    input.title = QStringLiteral("ZOO");
    input.lists.crossword = true;
    for (int i = 1; i <= 10; ++i) {
        input.lists.acrossRows << QStringLiteral("%1. ACROSS: clue").arg(i);
        input.lists.downRows << QStringLiteral("%1. DOWN: clue").arg(i);
    }
    input.gridRows = QStringList(gridRows, QStringLiteral("ABC"));
    PlainTranslator plain;
    const QStringList pages =
        QString::fromLatin1(embossDocument(input, plain, {40, 25})).split(u'\f');
    QCOMPARE(pages.size(), newPage ? 3 : 2);
    const QString title = QString(19, u' ') + QStringLiteral("ZOO");
    const QStringList last = pages.last().split(QStringLiteral("\r\n"));
    QCOMPARE(last.indexOf(title), newPage ? 0 : 10);
    QCOMPARE(last.count(QStringLiteral(" 1 ABC")), 1);
    QCOMPARE(last.count(QStringLiteral("%1 ABC").arg(gridRows, 2)), 1);
}

void EmbossDocumentTest::everyPageHasItsLengthAndNumber_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addRow("40 cells, 25 lines") << 40 << 25;
    QTest::addRow("30 cells, 25 lines") << 30 << 25;
    QTest::addRow("40 cells, 20 lines") << 40 << 20;
    QTest::addRow("30 cells, 28 lines") << 30 << 28;
}

// Every page exactly as long as set, no line past the width, a form feed between pages,
// the page's number at the right of its last line; and every line of the document the same
// as on one endless page, in the same order.
void EmbossDocumentTest::everyPageHasItsLengthAndNumber() {
    QFETCH(int, width);
    QFETCH(int, length);
    PlainTranslator plain;
    const QByteArray bytes = embossDocument(longCrossword(10), plain, {width, length});
    const QList<QStringList> pages = pagesOf(bytes);
    QVERIFY(pages.size() >= 8);
    QCOMPARE(bytes.count('\f'), pages.size() - 1);
    QVERIFY(!bytes.endsWith('\f'));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages[p].size(), length);
        QCOMPARE(pages[p].last(), QString::number(p + 1).rightJustified(width));
        for (const QString& line : pages[p])
            QVERIFY2(line.size() <= width, qPrintable(line));
    }
    const QList<QStringList> endless =
        pagesOf(embossDocument(longCrossword(10), plain, {width, 2000}));
    QCOMPARE(endless.size(), 1);
    QCOMPARE(withoutBlanks(pages), withoutBlanks(endless));
}

// The key to the grid opens with the transcriber's note indicator and closes with its own,
// starts in cell 7 and runs over in cell 5.
void EmbossDocumentTest::keyIsATranscribersNote() {
    PlainTranslator plain;
    const QStringList all = lines(embossDocument(longCrossword(3), plain, {30, 25}));
    const qsizetype open = all.indexOf(QRegularExpression(QStringLiteral(" {6}@\\.<\\S.*")));
    const qsizetype close = all.indexOf(QRegularExpression(QStringLiteral(".*@\\.>")));
    QCOMPARE(open, 2);
    QVERIFY(close > open + 2);
    QCOMPARE(all[open], QStringLiteral("      @.<= blocked square,"));
    for (qsizetype i = open + 1; i <= close; ++i) {
        const qsizetype lead = all[i].indexOf(QRegularExpression(QStringLiteral("\\S")));
        QVERIFY2(lead == 4 || lead == 6, qPrintable(all[i]));
    }
    QCOMPARE(all.join(u' ').count(kNoteOpening), 1);
    QCOMPARE(all.join(u' ').count(kNoteClosing), 1);
}

// A grid of 24 rows cannot stand on a page of 20 lines: the key says it runs on, and the
// rows go on on the next page under the column guide again, every row embossed once.
void EmbossDocumentTest::tallGridRunsOnUnderItsGuide() {
    PlainTranslator plain;
    const QByteArray bytes = embossDocument(longCrossword(24), plain, {40, 20});
    QVERIFY(QString::fromLatin1(bytes).simplified().contains(
        QStringLiteral("The grid runs on to the next page, under its line of columns again.")));
    const QString guide = QStringLiteral("   12345678901234567890");
    int rows = 0;
    int guides = 0;
    for (const QStringList& page : pagesOf(bytes)) {
        bool guided = false;
        for (const QString& line : page) {
            guided = guided || line == guide;
            guides += line == guide;
            if (line.endsWith(QStringLiteral("=-A-").repeated(5))) {
                QVERIFY2(guided, qPrintable(line));
                QCOMPARE(line.left(2).trimmed().toInt(), ++rows);
            }
        }
    }
    QCOMPARE(rows, 24);
    QCOMPARE(guides, 2);
}

void EmbossDocumentTest::lineWidthAnswers_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("width");
    QTest::addRow("40") << std::optional<QString>("40") << 40;
    QTest::addRow("40.4 counts as 40") << std::optional<QString>("40.4") << 40;
    QTest::addRow("29.5 rounds to even 30") << std::optional<QString>(" 29.5 ") << 30;
    QTest::addRow("35 is asked again") << std::optional<QString>("35") << 35;
    QTest::addRow("empty") << std::optional<QString>("") << 0;
    QTest::addRow("zero") << std::optional<QString>("0") << 0;
    QTest::addRow("not a number") << std::optional<QString>("forty") << 0;
    QTest::addRow("cancelled") << std::optional<QString>() << 0;
}

void EmbossDocumentTest::lineWidthAnswers() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, width);
    QCOMPARE(lineWidthAnswer(answer), width);
}

void EmbossDocumentTest::brailleFileNames_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addRow("a PDF name") << "/tmp/zoo.pdf"
                                << "/tmp/zoo.brf";
    QTest::addRow("no extension") << "/tmp/zoo"
                                  << "/tmp/zoo.brf";
    QTest::addRow("a braille name is kept") << "/tmp/zoo.brf"
                                            << "/tmp/zoo.brf";
    QTest::addRow("dots in the folder") << "/tmp/a.b/zoo"
                                        << "/tmp/a.b/zoo.brf";
}

void EmbossDocumentTest::brailleFileNames() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(brailleFilePath(chosen), written);
}

QTEST_GUILESS_MAIN(EmbossDocumentTest)
#include "tst_embossdocument.moc"
