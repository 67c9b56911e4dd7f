// The embossed document, byte for byte, with a translator that returns the print text
// unchanged: each print text is then as many cells long as it has characters.
#include "output/BrailleLines.h"
#include "output/EmbossDocument.h"
#include "output/OutputCommands.h"

#include <QTest>

using namespace quillory;

namespace {

class PlainTranslator : public BrailleTranslator {
public:
    QString translate(const QString& text) override { return text; }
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

QStringList lines(const QByteArray& bytes) {
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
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
    void gridStartsANewPageWhenItDoesNotFit_data();
    void gridStartsANewPageWhenItDoesNotFit();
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

// Title, the Across block under its heading row, the Down block under its own, the title
// again and the grid with "=" for blocked cells.
void EmbossDocumentTest::crosswordByteForByte() {
    EmbossInput input;
    input.title = QStringLiteral("ZOO");
    input.lists.crossword = true;
    input.lists.acrossRows = {QStringLiteral("1. ACROSS: Big cat"),
                              QStringLiteral("3. ACROSS: Pet")};
    input.lists.downRows = {QStringLiteral("2. DOWN: Farm bird")};
    input.gridRows = {QStringLiteral("LION"), QStringLiteral("=HEN"), QStringLiteral("= = ")};
    PlainTranslator plain;
    const QString title = QString(19, u' ') + QStringLiteral("ZOO"); // 21 - 1.5 = 19.5 -> 20
    const QString expected = title +
                             "\r\n\r\n"
                             "ACROSS\r\n1. ACROSS: Big cat\r\n3. ACROSS: Pet\r\n\r\n\r\n"
                             "DOWN\r\n2. DOWN: Farm bird\r\n\r\n\r\n\r\n" +
                             title + "\r\n\r\n\r\nLION\r\n=HEN\r\n= = \r\n\r\n";
    QCOMPARE(QString::fromLatin1(embossDocument(input, plain, {40, 25})), expected);
}

void EmbossDocumentTest::wordSearchOneColumnByteForByte_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    const QString title40 = QString(19, u' ') + QStringLiteral("ZOO");
    const QString title30 = QString(13, u' ') + QStringLiteral("ZOO"); // 16 - 1.5 = 14.5 -> 14
    QTest::addRow("40 cells") << 40
                              << title40 + "\r\n\r\n\r\nw01\r\nw02\r\n\r\n" + title40 +
                                     "\r\n\r\n\r\nCAT\r\nDOG\r\n\r\n";
    QTest::addRow("30 cells: the empty row past the end")
        << 30
        << title30 + "\r\n\r\n\r\nw01\r\nw02\r\n\r\n\r\n" + title30 +
               "\r\n\r\n\r\nCAT\r\nDOG\r\n\r\n";
}

// Words are embossed in lower case.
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
    const int firstWord = twoColumns ? 2 : 3;
    const QString right = words > 25 ? QStringLiteral("w26") : QString();
    QCOMPARE(all[firstWord], twoColumns ? QStringLiteral("w01").leftJustified(width / 2) + right
                                        : QStringLiteral("w01"));
    if (twoColumns)
        QCOMPARE(all[firstWord + 25], QString()); // 25 lines, then the end of the block
    else
        QCOMPARE(all[firstWord + words - 1], QStringLiteral("w%1").arg(words));
}

// Every word is embossed: 60 words take two columns of 30 lines.
void EmbossDocumentTest::sixtyWordsAllEmbossed() {
    PlainTranslator plain;
    const QStringList all = lines(embossDocument(wordSearch(numberedWords(60)), plain, {40, 100}));
    QCOMPARE(all[2], QStringLiteral("w01").leftJustified(20) + QStringLiteral("w31"));
    QCOMPARE(all[31], QStringLiteral("w30").leftJustified(20) + QStringLiteral("w60"));
    QCOMPARE(all[32], QString());
}

// A left entry that would touch the right one sends the whole list to one column.
void EmbossDocumentTest::twoColumnsKeepABlankOrFallBack() {
    PlainTranslator plain;
    QStringList words = numberedWords(30);
    words[3] = QStringLiteral("ABCDEFGHIJKLMNOPQRST"); // 20 cells, the whole left column
    const QStringList all = lines(embossDocument(wordSearch(words), plain, {40, 100}));
    QCOMPARE(all.mid(3, 5), (QStringList{"w01", "w02", "w03", "abcdefghijklmnopqrst", "w05"}));
    QCOMPARE(all[1], QString());
    words[3] = QStringLiteral("ABCDEFGHIJKLMNOPQRS"); // 19 cells leave one blank
    const QStringList fits = lines(embossDocument(wordSearch(words), plain, {40, 100}));
    QCOMPARE(fits[5], QStringLiteral("abcdefghijklmnopqrs w29"));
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
    QCOMPARE(all[4], QStringLiteral("1. ACROSS: A clue that is much"));
    QCOMPARE(all[5], QStringLiteral("  longer than thirty cells of"));
    QCOMPARE(all[6], QStringLiteral("  braille"));
}

void EmbossDocumentTest::gridStartsANewPageWhenItDoesNotFit_data() {
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<bool>("newPage");
    // The lists take 29 lines: the grid's title and two blank lines start line 5 of page 2.
    QTest::addRow("18 rows fit") << 18 << false;
    QTest::addRow("19 rows do not") << 19 << true;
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
    const QByteArray bytes = embossDocument(input, plain, {40, 25});
    QCOMPARE(bytes.count('\f'), newPage ? 1 : 0);
    const QStringList all = lines(bytes);
    QCOMPARE(all[29], QString(newPage ? "\f" : "") + QString(19, u' ') + QStringLiteral("ZOO"));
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
