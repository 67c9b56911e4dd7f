#include "files/LastGameFile.h"
#include "files/TextImport.h"
#include "platform/TextCodec.h"

#include <QBuffer>
#include <QTest>

using namespace quillory;

namespace {

TextImportRead importOf(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readTextImport(buffer);
}

QStringList pairsOf(const WordList& list) {
    QStringList pairs;
    for (int i = 0; i < list.wordCount; ++i)
        pairs << list.words[i] << list.clues[i];
    return pairs;
}

} // namespace

class TextImportTest : public QObject {
    Q_OBJECT
private slots:
    void imports_data();
    void imports();
    void refusedLinesAreNamed();
    void moreThanTheListHolds();
    void exportsReadableText_data();
    void exportsReadableText();
    void lastGameReadsBackWhatWasWritten_data();
    void lastGameReadsBackWhatWasWritten();
    void lastGameRoundTrip_data();
    void lastGameRoundTrip();
};

void TextImportTest::imports_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("pairs");
    QTest::addRow("four lines, CR LF")
        << QByteArray("cat\r\na pet\r\ndog\r\n\r\n") << QStringList{"CAT", "a pet", "DOG", "---"};
    QTest::addRow("four lines, lone CR")
        << QByteArray("cat\ra pet\rdog\r\r") << QStringList{"CAT", "a pet", "DOG", "---"};
    QTest::addRow("four lines, lone LF")
        << QByteArray("cat\na pet\ndog\n\n") << QStringList{"CAT", "a pet", "DOG", "---"};
    QTest::addRow("odd number of lines")
        << QByteArray("cat\r\na pet\r\ndog") << QStringList{"CAT", "a pet", "DOG", "---"};
    QTest::addRow("word trimmed, clue kept")
        << QByteArray("  emu \r\n  runs fast  \r\n") << QStringList{"EMU", "  runs fast  "};
    QTest::addRow("first pair without a clue")
        << QByteArray("owl\r\n\r\nbat\r\nflies\r\n") << QStringList{"OWL", "---", "BAT", "flies"};
    QTest::addRow("blanks inside a word removed")
        << QByteArray("ice cream\r\ncold\r\n") << QStringList{"ICECREAM", "cold"};
    QTest::addRow("8-bit clue") << QByteArray("creme\r\nCr\xe8me br\xfbl\xe9\x65\r\n")
                                << QStringList{"CREME", QString::fromUtf8("Crème brûlée")};
    QTest::addRow("empty file") << QByteArray() << QStringList();
    QTest::addRow("UTF-8 clue") << QByteArray("creme\ncaf\xC3\xA9 cr\xC3\xA8me\n")
                                << QStringList{"CREME", QString::fromUtf8("café crème")};
    QTest::addRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                       "cafe\r\nserves caf\xC3\xA9\r\n")
                                         << QStringList{"CAFE", QString::fromUtf8("serves café")};
    QTest::addRow("code page text that is not UTF-8")
        << QByteArray("cafe\r\nserves caf\xE9\r\n")
        << QStringList{"CAFE", QString::fromUtf8("serves café")};
    QTest::addRow("empty lines at the end")
        << QByteArray("cat\r\na pet\r\n\r\n\r\n\n") << QStringList{"CAT", "a pet"};
    QTest::addRow("the program's own export")
        << QByteArray("Word: CAT\r\nClue: a pet\r\nWord: OWL\r\nClue: ---\r\n")
        << QStringList{"CAT", "a pet", "OWL", "---"};
}

void TextImportTest::imports() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, pairs);
    const TextImportRead result = importOf(bytes);
    QVERIFY(result.readable);
    QCOMPARE(pairsOf(result.list), pairs);
    QVERIFY(result.refusedLines.isEmpty());
    QVERIFY(!result.truncated);
}

// "tessary 24 24 "CAT DOG SUPERCALIFRAGILISTICEXPIALIDOCIOUS TIGER"" places nothing: one
// word too long for the grid empties the whole puzzle. Such words never reach the list.
void TextImportTest::refusedLinesAreNamed() {
    const TextImportRead result =
        importOf("cat\r\npet\r\nsupercalifragilisticexpialidocious\r\nlong\r\nx-ray\r\nbones\r\n"
                 "R2D2\r\nrobot\r\ndon't\r\nnever\r\nCAT\r\nagain\r\n\r\nempty\r\ntiger\r\n"
                 "stripes\r\n");
    QCOMPARE(pairsOf(result.list), (QStringList{"CAT", "pet", "TIGER", "stripes"}));
    const QStringList expected{
        "Line 3 (supercalifragilisticexpialidocious)",
        "Line 5 (x-ray)",
        "Line 7 (R2D2)",
        "Line 9 (don't)",
        "Line 11 (CAT)",
        "Line 13 (empty): A word cannot be empty. Its clue, line 14 (empty), "
        "was left out with it."};
    QCOMPARE(result.refusedLines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(result.refusedLines[i].startsWith(expected[i]),
                 qPrintable(result.refusedLines[i]));
}

void TextImportTest::moreThanTheListHolds() {
    const auto pairs = [](int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i) {
            QString word;
            for (int n = i + 1; n > 0; n /= 26)
                word += QChar(u'a' + n % 26);
            bytes += toCodePage(word + "xx\r\nclue\r\n");
        }
        return bytes;
    };
    TextImportRead result = importOf(pairs(102));
    QCOMPARE(result.list.wordCount, 101);
    QVERIFY(result.truncated);
    result = importOf(pairs(101));
    QCOMPARE(result.list.wordCount, 101);
    QVERIFY(!result.truncated);
}

void TextImportTest::exportsReadableText_data() {
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("empty list") << QStringList() << QByteArray();
    QTest::addRow("two pairs") << QStringList{"CAT", "a pet", "DOG", ""}
                               << QByteArray(
                                      "Word: CAT\r\nClue: a pet\r\nWord: DOG\r\nClue: ---\r\n");
}

void TextImportTest::exportsReadableText() {
    QFETCH(QStringList, pairs);
    QFETCH(QByteArray, bytes);
    WordList list;
    for (int i = 0; i < pairs.size(); i += 2) {
        list.words[list.wordCount] = pairs[i];
        list.clues[list.wordCount++] = pairs[i + 1];
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeWordListExport(buffer, list));
    QCOMPARE(buffer.data(), bytes);
}

void TextImportTest::lastGameReadsBackWhatWasWritten_data() {
    QTest::addColumn<QString>("path");
    QTest::addRow("plain ASCII") << "/home/t/Animals.qyl";
    QTest::addRow("accent") << QString::fromUtf8("/home/t/Café/a.qyl");
    // Its code page bytes, C3 A9, also read as UTF-8 "é".
    QTest::addRow("code page text that reads as UTF-8") << QString::fromUtf8("/home/t/CafÃ©/a.qyl");
    QTest::addRow("euro sign") << QString::fromUtf8("/home/t/€ prices.qyl");
    QTest::addRow("beyond the code page") << QString::fromUtf8("/home/t/Загадки/谜语.qyl");
    QTest::addRow("starts with a byte-order mark") << QChar(0xFEFF) + QStringLiteral("lists/a.qyl");
    QTest::addRow("only byte-order marks") << QString(3, QChar(0xFEFF));
}

// The next start reopens exactly the puzzle of the last run, whatever its folder is named.
void TextImportTest::lastGameReadsBackWhatWasWritten() {
    QFETCH(QString, path);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QVERIFY(writeLastGame(file, {path, 10}));
    file.close();
    file.open(QIODevice::ReadOnly);
    const LastGameRead read = readLastGame(file);
    QCOMPARE(read.status, LastGameRead::Status::Ok);
    QCOMPARE(read.game.puzzleFilePath, path);
    QCOMPARE(read.game.puzzleKind, 10);
}

void TextImportTest::lastGameRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addRow("older file, ASCII")
        << QByteArray("/home/t/Animals.qyl\r\n5\r\n") << true << "/home/t/Animals.qyl" << 5;
    QTest::addRow("lone LF, no view yet") << QByteArray("/p/a.qyl\n0\n") << true << "/p/a.qyl" << 0;
    QTest::addRow("kind not a number") << QByteArray("/p/a.qyl\r\nfive\r\n") << false << "" << 0;
    QTest::addRow("no second line") << QByteArray("/p/a.qyl\r\n") << false << "" << 0;
    QTest::addRow("older file, 8-bit path") << QByteArray("/p/\xC9nigmes \x80.qyl\r\n10\r\n")
                                            << true << QString::fromUtf8("/p/Énigmes €.qyl") << 10;
    QTest::addRow("older file, 8-bit path that also reads as UTF-8")
        << QByteArray("/p/Caf\xC3\xA9.qyl\r\n5\r\n") << true << QString::fromUtf8("/p/CafÃ©.qyl")
        << 5;
    QTest::addRow("marked UTF-8")
        << QByteArray("\xEF\xBB\xBF/p/\xD0\x97\xD0\xB0 Caf\xC3\xA9.qyl\r\n15\r\n") << true
        << QString::fromUtf8("/p/За Café.qyl") << 15;
}

// Files as they lie on disk, from this copy or an older one; written again, each is marked.
void TextImportTest::lastGameRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, path);
    QFETCH(int, kind);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    const LastGameRead read = readLastGame(in);
    QCOMPARE(read.status == LastGameRead::Status::Ok, ok);
    if (!ok)
        return;
    QCOMPARE(read.game.puzzleFilePath, path);
    QCOMPARE(read.game.puzzleKind, kind);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(writeLastGame(out, read.game));
    QCOMPARE(out.data(),
             "\xEF\xBB\xBF" + (path + "\r\n" + QString::number(kind) + "\r\n").toUtf8());
}

QTEST_GUILESS_MAIN(TextImportTest)
#include "tst_textimport.moc"
