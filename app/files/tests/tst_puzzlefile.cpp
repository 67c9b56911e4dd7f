#include "files/PuzzleFile.h"
#include "platform/Cipher.h"
#include "platform/TextCodec.h"

#include <QBuffer>
#include <QTest>

using namespace quillory;

Q_DECLARE_METATYPE(PuzzleFileRead::Status)

namespace {

QString enc(const QString& text) {
    QString key;
    return encipherText(text, key);
}

// A file built line by line from plain texts: odd entries after the first are words,
// even ones clues; each is enciphered, then joined with the given line end.
QByteArray fileOf(const QString& firstLine, const QStringList& pairs, const QByteArray& end) {
    QByteArray bytes = toCodePage(firstLine) + end;
    for (const QString& text : pairs)
        bytes += toCodePage(enc(text)) + end;
    return bytes;
}

PuzzleFileRead read(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readPuzzleFile(buffer, kDefaultCipherKey);
}

QStringList pairsOf(const WordList& list) {
    QStringList pairs;
    for (int i = 0; i < list.wordCount; ++i)
        pairs << list.words[i] << list.clues[i];
    return pairs;
}

QStringList numberedPairs(int count) {
    QStringList pairs;
    for (int i = 0; i < count; ++i) {
        QString word;
        for (int n = i + 1; n > 0; n /= 26)
            word += QChar(u'A' + n % 26);
        pairs << word + "XX"
              << "clue " + QString::number(i + 1);
    }
    return pairs;
}

} // namespace

class PuzzleFileTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void fails_data();
    void fails();
    void wordsTheListCannotHoldAreNamed();
    void writesAndReadsBack_data();
    void writesAndReadsBack();
    void emptyWordIsNeverWritten();
};

void PuzzleFileTest::reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QString>("password");
    const QString pw = enc("MOSSGLADE");
    const QStringList two{"KANGAROO", "It hops", "BEE", "It buzzes"};
    QTest::addRow("CR LF") << fileOf("Password " + pw, two, "\r\n") << two << pw;
    QTest::addRow("lone CR") << fileOf("Password " + pw, two, "\r") << two << pw;
    QTest::addRow("lone LF") << fileOf("Password " + pw, two, "\n") << two << pw;
    QTest::addRow("no end after the last clue")
        << fileOf("Password " + pw, two, "\r\n").chopped(2) << two << pw;
    QTest::addRow("lower-case password") << fileOf("password " + pw, two, "\r\n") << two << pw;
    // The password is always taken from the tenth character on.
    QTest::addRow("the word later in the line")
        << fileOf("My Password " + pw, two, "\r\n") << two << "rd " + pw;
    QTest::addRow("words trimmed and upper case")
        << fileOf("Password " + pw, {"  deer ", " Has antlers "}, "\r\n")
        << QStringList{"DEER", " Has antlers "} << pw;
    QTest::addRow("no words") << fileOf("Password " + pw, {}, "\r\n") << QStringList() << pw;
    // What a text editor leaves behind: empty lines at the end, a mark of UTF-8 in front.
    QTest::addRow("empty lines after the last clue")
        << fileOf("Password " + pw, two, "\r\n") + "\r\n\n"
        << two << pw;
    QTest::addRow("UTF-8 mark before Password")
        << "\xEF\xBB\xBF" + fileOf("Password " + pw, two, "\r\n") << two << pw;
    QTest::addRow("101 pairs") << fileOf("Password " + pw, numberedPairs(101), "\r\n")
                               << numberedPairs(101) << pw;
}

void PuzzleFileTest::reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, pairs);
    QFETCH(QString, password);
    const PuzzleFileRead result = read(bytes);
    QCOMPARE(result.status, PuzzleFileRead::Status::Ok);
    QCOMPARE(pairsOf(result.list), pairs);
    QCOMPARE(result.listPassword, password);
    QVERIFY(result.refusedWords.isEmpty());
}

void PuzzleFileTest::fails_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PuzzleFileRead::Status>("status");
    QTest::addColumn<int>("line");
    const QString pw = "Password " + enc("MOSSGLADE");
    const QStringList two{"KANGAROO", "It hops", "BEE", "It buzzes"};
    QTest::addRow("empty file") << QByteArray() << PuzzleFileRead::Status::NotPuzzleFile << 1;
    QTest::addRow("no password word")
        << fileOf("Pass " + enc("X"), two, "\r\n") << PuzzleFileRead::Status::NotPuzzleFile << 1;
    QTest::addRow("empty line between pairs")
        << fileOf(pw, two.mid(0, 2), "\r\n") + "\r\n" +
               fileOf(pw, two.mid(2), "\r\n").mid(pw.size() + 2)
        << PuzzleFileRead::Status::WrongCipher << 4;
    QTest::addRow("ends after a word")
        << fileOf(pw, two.mid(0, 3), "\r\n") << PuzzleFileRead::Status::MissingClue << 4;
    QTest::addRow("102 pairs") << fileOf(pw, numberedPairs(102), "\r\n")
                               << PuzzleFileRead::Status::TooManyPairs << 204;
    QTest::addRow("plain text clue")
        << fileOf(pw, two, "\r\n").replace(toCodePage(enc("It hops")), "It hops")
        << PuzzleFileRead::Status::WrongCipher << 3;
}

void PuzzleFileTest::fails() {
    QFETCH(QByteArray, bytes);
    QFETCH(PuzzleFileRead::Status, status);
    QFETCH(int, line);
    const PuzzleFileRead result = read(bytes);
    QCOMPARE(result.status, status);
    QCOMPARE(result.line, line);
    QVERIFY(!describe(result).isEmpty());
}

// Words that no student could find or type are left out and named, with their clues.
void PuzzleFileTest::wordsTheListCannotHoldAreNamed() {
    const QStringList pairs{"ice cream",       "Cold",   "X-RAY", "Bones",  "R2D2",
                            "Robot",           "PIGEON", "Bird",  "pigeon", "Again",
                            QString(28, u'A'), "Long",   "DON'T", "Never"};
    const PuzzleFileRead result = read(fileOf("Password " + enc("MOSSGLADE"), pairs, "\r\n"));
    QCOMPARE(result.status, PuzzleFileRead::Status::Ok);
    QCOMPARE(pairsOf(result.list), (QStringList{"ICECREAM", "Cold", "PIGEON", "Bird"}));
    QCOMPARE(result.refusedWords.size(), 5);
    for (const char* name : {"X-RAY", "R2D2", "pigeon", "AAAA", "DON'T"})
        QVERIFY2(result.refusedWords.join(u'|').contains(QLatin1String(name)), name);
}

void PuzzleFileTest::writesAndReadsBack_data() {
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QStringList>("readBack");
    const QStringList animals{"KANGAROO", "It hops",    "BEE",         "It buzzes",
                              "PIGEON",   "City bird",  "CATERPILLAR", "Becomes a butterfly",
                              "DEER",     "Has antlers"};
    QTest::addRow("five animals") << animals << animals;
    QTest::addRow("no words") << QStringList() << QStringList();
    QTest::addRow("empty clue saved as ---")
        << QStringList{"EMU", ""} << QStringList{"EMU", kNoClue};
    QTest::addRow("clue with 8-bit letters and blanks")
        << QStringList{"CREME", QString::fromUtf8(" Crème brûlée ")}
        << QStringList{"CREME", QString::fromUtf8(" Crème brûlée ")};
    QTest::addRow("101 pairs") << numberedPairs(101) << numberedPairs(101);
}

void PuzzleFileTest::writesAndReadsBack() {
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, readBack);
    WordList list;
    for (int i = 0; i < pairs.size(); i += 2) {
        list.words[list.wordCount] = pairs[i];
        list.clues[list.wordCount++] = pairs[i + 1];
    }
    const QString password = enc("secret Pw");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QCOMPARE(writePuzzleFile(buffer, list, password, kDefaultCipherKey).status,
             PuzzleFileWrite::Status::Ok);
    const QByteArray bytes = buffer.data();
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), 1 + pairs.size());
    QVERIFY(bytes.startsWith(toCodePage("Password " + password + "\r\n")));
    const PuzzleFileRead result = read(bytes);
    QCOMPARE(result.status, PuzzleFileRead::Status::Ok);
    QCOMPARE(pairsOf(result.list), readBack);
    QCOMPARE(result.listPassword, password);
}

void PuzzleFileTest::emptyWordIsNeverWritten() {
    WordList list;
    list.words = {"EMU", "", "OWL"};
    list.clues = {"Bird", "Lost", "Wise"};
    list.wordCount = 3;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const PuzzleFileWrite written = writePuzzleFile(buffer, list, enc("x"), kDefaultCipherKey);
    QCOMPARE(written.status, PuzzleFileWrite::Status::EmptyWord);
    QCOMPARE(written.entry, 2);
    QVERIFY(buffer.data().isEmpty());
}

QTEST_GUILESS_MAIN(PuzzleFileTest)
#include "tst_puzzlefile.moc"
