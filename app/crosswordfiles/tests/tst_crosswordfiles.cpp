// The two standard crossword readers on files written elsewhere: ipuz files written by
// hand from the format's documents and Across Lite files written by a third-party tool
// (fixtures/write_puz_fixtures.js). What is checked is what the student meets: the grid's
// blocks and numbers, the entries' answers and clues, the title, author and copyright, and
// the sentence that says why a file is refused.
#include "core/PlaySession.h"
#include "crosswordfiles/CrosswordFile.h"
#include "crosswordfiles/IpuzReader.h"
#include "crosswordfiles/PuzReader.h"
#include "crosswordfiles/StandardCrosswordDocument.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>

using namespace quillory;

namespace {

QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(QUILLORY_CROSSWORD_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

CrosswordFileRead readBytes(QByteArray bytes, bool ipuz) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ipuz ? readIpuz(buffer) : readPuz(buffer);
}

// The grid row by row: "#" for a blocked square, "." for an open one.
QStringList picture(const Crossword& crossword) {
    QStringList rows;
    for (int r = 0; r < crossword.rows(); ++r) {
        QString row;
        for (int c = 0; c < crossword.cols(); ++c)
            row += crossword.cell({r, c}).isBlocked() ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

// "1 Across SUN: It rises in the east" for each entry, in list order.
QStringList entryLines(const Crossword& crossword) {
    QStringList lines;
    for (const Entry& entry : crossword.entries())
        lines << QStringLiteral("%1 %2 %3: %4")
                     .arg(entry.number)
                     .arg(entry.direction == Direction::Across ? "Across" : "Down", entry.answer,
                          entry.clue);
    return lines;
}

const QStringList kGardenPicture = {"...##", ".#...", "...#.", "##.#.", "##..."};
const QStringList kGardenEntries = {
    "1 Across SUN: It rises in the east",
    "3 Across OAK: Tree that grows from an acorn",
    "5 Across ANT: Tiny worker & builder of hills",
    "6 Across SEE: Look with your eyes",
    "1 Down SEA: Salty water",
    "2 Down NOTES: Written reminders",
    "4 Down KITE: It flies on a string",
};

QJsonObject gardenObject() {
    return QJsonDocument::fromJson(fixture("garden-v1.ipuz")).object();
}

QByteArray gardenWith(const std::function<void(QJsonObject&)>& change) {
    QJsonObject root = gardenObject();
    change(root);
    return QJsonDocument(root).toJson();
}

// Sets one square of a grid field ("puzzle" or "solution") of the garden crossword.
void setSquare(QJsonObject& root, const char* field, int row, int col, const QJsonValue& value) {
    QJsonArray grid = root[field].toArray();
    QJsonArray line = grid[row].toArray();
    line[col] = value;
    grid[row] = line;
    root[field] = grid;
}

} // namespace

Q_DECLARE_METATYPE(CrosswordRefusal)

class CrosswordFilesTest : public QObject {
    Q_OBJECT
private slots:
    void aNewspaperCrosswordIsSolvedEndToEnd();
    void ipuzFilesGiveTheirOwnGridAndClues_data();
    void ipuzFilesGiveTheirOwnGridAndClues();
    void withoutASolutionCheckingIsNotAvailable_data();
    void withoutASolutionCheckingIsNotAvailable();
    void ipuzRefusalsNameTheReason_data();
    void ipuzRefusalsNameTheReason();
    void puzRefusalsNameTheReason_data();
    void puzRefusalsNameTheReason();
    void aFileCutShortAnywhereIsRefused();
    void aPathIsReadOnlyWhenItIsARegularFile();
    void aFileTakesThePlaceOfTheListInTheDocument();
    void aFileIsToldByItsNameOrItsContent_data();
    void aFileIsToldByItsNameOrItsContent();
};

void CrosswordFilesTest::aNewspaperCrosswordIsSolvedEndToEnd() {
    const CrosswordFileRead read = readBytes(fixture("newspaper15.puz"), false);
    QVERIFY2(read.ok(), qPrintable(read.reason));
    const Crossword& crossword = read.puzzle.crossword;
    const QStringList blocks = {"......##.......", ".......#.......", ".......#.......",
                                ".....#....#....", ".....#.....#...", "....#...##.....",
                                "...##...##....#", "###....#....###", "#....##...##...",
                                ".....##...#....", "...#.....#.....", "....#....#.....",
                                ".......#.......", ".......#.......", ".......##......"};
    QCOMPARE(picture(crossword), blocks);
    QCOMPARE(read.puzzle.title, "Quillory Newspaper Practice");
    QCOMPARE(read.puzzle.author, "Ada Teacher");
    QCOMPARE(read.puzzle.copyright, QString::fromUtf8("© 2026 the Quillory tests"));
    QVERIFY(read.puzzle.checkable);
    const QStringList lines = entryLines(crossword);
    QCOMPARE(lines.size(), 74);
    QCOMPARE(lines.first(), "1 Across AROMAS: Pleasant smells");
    QVERIFY(lines.contains("7 Across DIORAMA: Museum scene in miniature"));
    QCOMPARE(lines[37], "63 Across FLASKS: Bottles for a hip pocket");
    QCOMPARE(lines[38], "1 Down ACONITE: Poisonous plant also called monkshood");
    // The clue's text is ISO-8859-1 in the file.
    QVERIFY(lines.contains(QString::fromUtf8("38 Down CAYENNE: Hot pepper of Créole cooking")));
    QCOMPARE(lines.last(), "59 Down REF: Game official, for short");
    QCOMPARE(crossword.cell({0, 8}).number, 7);
    QCOMPARE(crossword.cell({14, 14}).answer, QChar(u'S'));

    // Every entry typed and checked: each is found once, and the last completes it.
    PlaySession play(crossword);
    QSignalSpy found(&play, &PlaySession::wordFound);
    QSignalSpy completed(&play, &PlaySession::completed);
    for (const Entry& entry : crossword.entries()) {
        play.moveTo(entry.cells.first());
        play.setDirection(entry.direction);
        for (QChar letter : entry.answer)
            play.type(letter.toLower());
        play.checkThrough(entry.cells.first(), entry.direction);
    }
    QCOMPARE(play.foundCount(), play.wordCount());
    QCOMPARE(play.wordCount(), 74);
    QCOMPARE(completed.size(), 1);
}

void CrosswordFilesTest::ipuzFilesGiveTheirOwnGridAndClues_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("version 1, [number, clue] pairs") << fixture("garden-v1.ipuz");
    QTest::addRow("version 2, clue objects, its own block and empty values")
        << fixture("garden-v2.ipuz");
    QTest::addRow("in the old ipuz(...) wrapper") << "ipuz(" + fixture("garden-v1.ipuz") + ");\n";
    QTest::addRow("with a byte-order mark") << "\xEF\xBB\xBF" + fixture("garden-v1.ipuz");
}

void CrosswordFilesTest::ipuzFilesGiveTheirOwnGridAndClues() {
    QFETCH(QByteArray, bytes);
    const CrosswordFileRead read = readBytes(bytes, true);
    QVERIFY2(read.ok(), qPrintable(read.reason));
    const Crossword& crossword = read.puzzle.crossword;
    QCOMPARE(picture(crossword), kGardenPicture);
    QCOMPARE(entryLines(crossword), kGardenEntries);
    QCOMPARE(crossword.cell({1, 4}).number, 4);
    QCOMPARE(crossword.cell({1, 4}).kind, CellKind::Numbered);
    QCOMPARE(crossword.cell({2, 1}).kind, CellKind::Letter);
    QCOMPARE(crossword.cell({4, 3}).answer, QChar(u'E'));
    QCOMPARE(read.puzzle.title, "Garden Mini");
    QCOMPARE(read.puzzle.author, "Ada Teacher");
    QCOMPARE(read.puzzle.copyright, QString::fromUtf8("© 2026 the Quillory tests"));
    QCOMPARE(read.puzzle.notes, "Seven words from a garden.");
    QVERIFY(read.puzzle.checkable);
}

void CrosswordFilesTest::withoutASolutionCheckingIsNotAvailable_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ipuz");
    QTest::addRow("ipuz without a solution") << fixture("garden-no-solution.ipuz") << true;
    QTest::addRow("ipuz with a square left unsolved")
        << gardenWith([](QJsonObject& root) { setSquare(root, "solution", 2, 4, QJsonValue()); })
        << true;
    QTest::addRow("Across Lite, scrambled") << fixture("scrambled.puz") << false;
}

void CrosswordFilesTest::withoutASolutionCheckingIsNotAvailable() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ipuz);
    const CrosswordFileRead read = readBytes(bytes, ipuz);
    QVERIFY2(read.ok(), qPrintable(read.reason));
    QVERIFY(!read.puzzle.checkable);
    // The grid, numbers and clues are all there; only the answers are not.
    QCOMPARE(picture(read.puzzle.crossword), kGardenPicture);
    QStringList unanswered;
    for (QString line : kGardenEntries)
        unanswered << line.remove(QRegularExpression(" [A-Z]+(?=:)"));
    QStringList lines = entryLines(read.puzzle.crossword);
    for (QString& line : lines)
        line.replace(" :", ":");
    QCOMPARE(lines, unanswered);
    QVERIFY(read.puzzle.crossword.cell({0, 0}).answer.isNull());

    // Typing the right letters and pressing Space is told that checking is not available.
    PlaySession play(read.puzzle.crossword);
    QSignalSpy unavailable(&play, &PlaySession::checkingUnavailable);
    QSignalSpy found(&play, &PlaySession::wordFound);
    QSignalSpy wrong(&play, &PlaySession::wrongEntry);
    play.moveTo({0, 0});
    for (QChar letter : QStringLiteral("SUN"))
        play.type(letter);
    play.check();
    QCOMPARE(unavailable.size(), 1);
    QVERIFY(found.isEmpty());
    QVERIFY(wrong.isEmpty());
}

void CrosswordFilesTest::ipuzRefusalsNameTheReason_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CrosswordRefusal>("refusal");
    QTest::addColumn<QString>("reason");
    using R = CrosswordRefusal;
    QTest::addRow("a rebus square")
        << gardenWith([](QJsonObject& root) { setSquare(root, "solution", 1, 2, "OAK"); })
        << R::Rebus << "Rebus squares cannot be played yet: the square at row 2, column 3 holds";
    QTest::addRow("a barred square") << gardenWith([](QJsonObject& root) {
        setSquare(root, "puzzle", 2, 1,
                  QJsonObject{{"cell", 0}, {"style", QJsonObject{{"barred", "R"}}}});
    }) << R::Barred << "Barred crosswords cannot be played yet: the square at row 3, column 2";
    QTest::addRow("a barred square by a named style") << gardenWith([](QJsonObject& root) {
        root["styles"] = QJsonObject{{"wall", QJsonObject{{"barred", "B"}}}};
        setSquare(root, "puzzle", 0, 1, QJsonObject{{"style", "wall"}});
    }) << R::Barred << "Barred crosswords";
    QTest::addRow("a diagramless crossword") << gardenWith([](QJsonObject& root) {
        root["kind"] =
            QJsonArray{"http://ipuz.org/crossword#1", "http://ipuz.org/crossword/diagramless#1"};
    }) << R::Diagramless << "Diagramless crosswords cannot be played yet";
    QTest::addRow("a sudoku") << gardenWith([](QJsonObject& root) {
        root["kind"] = QJsonArray{"http://ipuz.org/sudoku#1"};
    }) << R::NotACrossword << "the kind \u201chttp://ipuz.org/sudoku#1\u201d, not a crossword";
    QTest::addRow("no kind") << gardenWith([](QJsonObject& root) { root.remove("kind"); })
                             << R::NotACrossword << "does not say that it holds a crossword";
    QTest::addRow("a later version")
        << gardenWith([](QJsonObject& root) { root["version"] = "http://ipuz.org/v3"; })
        << R::UnknownVersion << "version \u201chttp://ipuz.org/v3\u201d";
    QTest::addRow("a grid too large") << gardenWith([](QJsonObject& root) {
        root["dimensions"] = QJsonObject{{"width", 61}, {"height", 5}};
    }) << R::GridTooLarge << "The grid is 61 by 5 squares; at most 60 by 60";
    QTest::addRow("an empty grid") << gardenWith([](QJsonObject& root) {
        root["dimensions"] = QJsonObject{{"width", 0}, {"height", 0}};
    }) << R::EmptyGrid << "no squares";
    QTest::addRow("a grid smaller than its dimensions") << gardenWith([](QJsonObject& root) {
        root["dimensions"] = QJsonObject{{"width", 6}, {"height", 5}};
    }) << R::Malformed << "puzzle grid is not the 6 by 5 squares";
    QTest::addRow("a clue with no entry") << gardenWith([](QJsonObject& root) {
        QJsonObject clues = root["clues"].toObject();
        QJsonArray across = clues["Across"].toArray();
        across.append(QJsonArray{2, "Not in the grid"});
        clues["Across"] = across;
        root["clues"] = clues;
    }) << R::ClueWithoutEntry << "The clue 2 Across has no entry in the grid.";
    QTest::addRow("a clue whose squares are elsewhere") << gardenWith([](QJsonObject& root) {
        QJsonObject clues = root["clues"].toObject();
        QJsonArray down = clues["Down"].toArray();
        down[0] = QJsonObject{{"number", 1},
                              {"clue", "Salty water"},
                              {"cells", QJsonArray{QJsonArray{1, 0}, QJsonArray{1, 1}}}};
        clues["Down"] = down;
        root["clues"] = clues;
    }) << R::ClueWithoutEntry << "The clue 1 Down has no entry in the grid.";
    QTest::addRow("a clue given twice") << gardenWith([](QJsonObject& root) {
        QJsonObject clues = root["clues"].toObject();
        QJsonArray down = clues["Down"].toArray();
        down.append(QJsonArray{4, "Again"});
        clues["Down"] = down;
        root["clues"] = clues;
    }) << R::Malformed << "The clue 4 Down is given twice.";
    QTest::addRow("diagonal clues") << gardenWith([](QJsonObject& root) {
        QJsonObject clues = root["clues"].toObject();
        clues["Diagonal"] = QJsonArray{QJsonArray{1, "Slanted"}};
        root["clues"] = clues;
    }) << R::Unsupported << "Clues that run Diagonal cannot be played yet.";
    QTest::addRow("a square that is not a letter")
        << gardenWith([](QJsonObject& root) { setSquare(root, "solution", 0, 1, "7"); })
        << R::Unsupported << "The square at row 1, column 2 needs \u201c7\u201d";
    QByteArray latin1 = fixture("garden-v1.ipuz");
    latin1.replace("Garden Mini", "Jard\xEDn Mini");
    QTest::addRow("text that is not UTF-8") << latin1 << R::NotUtf8 << "not UTF-8";
    QTest::addRow("not JSON") << QByteArray("{\"version\": ") << R::Malformed
                              << "its text is not a JSON object";
    QTest::addRow("larger than 4 MiB")
        << QByteArray(4 * 1024 * 1024 + 1, ' ') << R::TooLarge << "larger than 4 MiB";
}

void CrosswordFilesTest::ipuzRefusalsNameTheReason() {
    QFETCH(QByteArray, bytes);
    QFETCH(CrosswordRefusal, refusal);
    QFETCH(QString, reason);
    const CrosswordFileRead read = readBytes(bytes, true);
    QCOMPARE(read.refusal, refusal);
    QVERIFY2(read.reason.contains(reason), qPrintable(read.reason));
}

void CrosswordFilesTest::puzRefusalsNameTheReason_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CrosswordRefusal>("refusal");
    QTest::addColumn<QString>("reason");
    using R = CrosswordRefusal;
    const QByteArray scrambled = fixture("scrambled.puz");
    const qsizetype grids = 0x34;
    QTest::addRow("a rebus square") << fixture("rebus.puz") << R::Rebus
                                    << "Rebus squares cannot be played yet: the square at row 1, "
                                       "column 1 holds more than one letter";
    QByteArray letter = fixture("newspaper15.puz");
    letter[grids + 1] = 'P'; // AROMAS becomes APOMAS in the solution
    QTest::addRow("a changed solution letter")
        << letter << R::WrongChecksum << "whole-file checksum is wrong";
    QByteArray clue = scrambled;
    clue[clue.indexOf("Salty") + 1] = 'e';
    QTest::addRow("a changed clue") << clue << R::WrongChecksum << "checksum is wrong";
    QByteArray width = scrambled;
    width[0x2C] = 4;
    QTest::addRow("a changed width") << width << R::WrongChecksum << "header checksum is wrong";
    QByteArray masked = scrambled;
    masked[0x12] = char(masked[0x12] ^ 1);
    QTest::addRow("a changed masked checksum") << masked << R::WrongChecksum << "masked checksum";
    QByteArray section = fixture("rebus.puz");
    section[section.indexOf("RTBL") + 9] = '2';
    QTest::addRow("a damaged extra section")
        << section << R::WrongChecksum << "checksum of the file's RTBL section is wrong";
    QByteArray diagramless = scrambled;
    diagramless[0x31] = 0x04;
    QTest::addRow("a diagramless grid, checksums and all wrong")
        << diagramless << R::WrongChecksum << "header checksum";
    QTest::addRow("not an Across Lite file")
        << fixture("garden-v1.ipuz") << R::Malformed << "lacks the format's ACROSS&DOWN mark";
    QByteArray wide = scrambled;
    wide[0x2C] = char(61);
    QTest::addRow("a grid too large") << wide << R::GridTooLarge << "The grid is 61 by 5 squares";
    QByteArray empty = scrambled;
    empty[0x2D] = 0;
    QTest::addRow("an empty grid") << empty << R::EmptyGrid << "no squares";
    QTest::addRow("larger than 4 MiB")
        << scrambled + QByteArray(4 * 1024 * 1024, 'x') << R::TooLarge << "larger than 4 MiB";
}

void CrosswordFilesTest::puzRefusalsNameTheReason() {
    QFETCH(QByteArray, bytes);
    QFETCH(CrosswordRefusal, refusal);
    QFETCH(QString, reason);
    const CrosswordFileRead read = readBytes(bytes, false);
    QCOMPARE(read.refusal, refusal);
    QVERIFY2(read.reason.contains(reason), qPrintable(read.reason));
}

void CrosswordFilesTest::aFileCutShortAnywhereIsRefused() {
    // Every length short of the whole file: the header, the grids, the strings, a section.
    // Cut just before a section, it is a whole file with fewer sections.
    const QByteArray whole = fixture("rebus.puz");
    const QList<qsizetype> sectionStarts = {whole.indexOf("GRBS"), whole.indexOf("RTBL")};
    for (qsizetype size = 14; size < whole.size(); ++size) {
        if (sectionStarts.contains(size))
            continue;
        const CrosswordFileRead read = readBytes(whole.left(size), false);
        QVERIFY2(read.refusal == CrosswordRefusal::Truncated,
                 qPrintable(QString::number(size) + ": " + read.reason));
        QCOMPARE(read.reason, "The crossword file ends too soon: it was cut short.");
    }
}

void CrosswordFilesTest::aPathIsReadOnlyWhenItIsARegularFile() {
    const QString fixtures = QStringLiteral(QUILLORY_CROSSWORD_FIXTURES "/");
    QVERIFY(readCrosswordFile(fixtures + "garden-v2.ipuz").ok());
    QCOMPARE(readCrosswordFile(fixtures + "rebus.puz").refusal, CrosswordRefusal::Rebus);
    QVERIFY(isCrosswordFileName("Garden.IPUZ") && isCrosswordFileName("daily.puz"));
    QVERIFY(!isCrosswordFileName("Animals.qyl"));
    // A named pipe in the place of a file is refused at once, never waited on.
    QTemporaryDir dir;
    const QString pipe = dir.filePath("waiting.puz");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const CrosswordFileRead read = readCrosswordFile(pipe);
    QCOMPARE(read.refusal, CrosswordRefusal::Unreadable);
    QVERIFY2(read.reason.endsWith("is not a regular file."), qPrintable(read.reason));
    QCOMPARE(readCrosswordFile(dir.filePath("gone.ipuz")).refusal, CrosswordRefusal::Unreadable);
}

// Nothing of the list before it is left: no words, nothing typed or found, no password; the
// grid is the file's, and the document knows where it came from.
void CrosswordFilesTest::aFileTakesThePlaceOfTheListInTheDocument() {
    PuzzleDocument doc;
    doc.list.words[0] = "CAT";
    doc.list.wordCount = 1;
    doc.puzzle.placedWords = {"CAT"};
    doc.play.foundCount = 1;
    doc.listPassword = "enciphered";
    doc.editing = true;
    const CrosswordFileRead read = readBytes(fixture("newspaper15.puz"), false);
    QVERIFY(read.ok());
    putInDocument(doc, read.puzzle, "/puzzles/newspaper15.puz");
    QCOMPARE(doc.list.wordCount, 0);
    QVERIFY(doc.puzzle.placedWords.isEmpty());
    QCOMPARE(doc.play.foundCount, 0);
    QVERIFY(doc.listPassword.isEmpty());
    QVERIFY(!doc.editing);
    QCOMPARE(doc.puzzleKind, kCrosswordKind);
    QCOMPARE(doc.category(), "newspaper15");
    QCOMPARE(doc.puzzle.gridRows, 15);
    QCOMPARE(doc.puzzle.gridCols, 15);
    QCOMPARE(doc.puzzle.gridCells[0].join(QString()), "AROMAS**DIORAMA");
    QCOMPARE(doc.puzzle.crossword.entries().size(), 74);
    QVERIFY(doc.crosswordSource.standardFile && doc.crosswordSource.checkable);
    QCOMPARE(doc.crosswordSource.title, "Quillory Newspaper Practice");
    QCOMPARE(doc.crosswordSource.author, "Ada Teacher");

    // A scrambled file's squares are open with no letter, and nothing can be checked.
    const CrosswordFileRead scrambled = readBytes(fixture("scrambled.puz"), false);
    QVERIFY(scrambled.ok());
    putInDocument(doc, scrambled.puzzle, "/puzzles/scrambled.puz");
    QVERIFY(!doc.crosswordSource.checkable);
    QVERIFY(doc.puzzle.gridCells[0][0] == " ");
}

void CrosswordFilesTest::aFileIsToldByItsNameOrItsContent_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("crosswordFile");
    QTest::addRow("our puzzle file") << QByteArray("Password x\r\n") << "list.qyl" << false;
    QTest::addRow("our puzzle file named otherwise")
        << QByteArray("Password x\r\n") << "list" << false;
    QTest::addRow("Across Lite by its mark") << fixture("newspaper15.puz") << "list.qyl" << true;
    QTest::addRow("ipuz by its JSON object, after a byte-order mark")
        << QByteArray("\xEF\xBB\xBF \n{\"version\": 2}") << "puzzle" << true;
    QTest::addRow("ipuz in its old wrapper") << QByteArray("ipuz({})") << "puzzle" << true;
    QTest::addRow("by the name alone") << QByteArray("Password x") << "Puzzle.IPUZ" << true;
}

void CrosswordFilesTest::aFileIsToldByItsNameOrItsContent() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(bool, crosswordFile);
    QCOMPARE(looksLikeCrosswordFile(bytes, path), crosswordFile);
}

QTEST_GUILESS_MAIN(CrosswordFilesTest)
#include "tst_crosswordfiles.moc"
