// The class set made without a window: the same layout from the same seed, an ipuz that
// agrees with the crossword the window would show, and answer keys that hold every answer.
#include "export/ClassSetExport.h"
#include "export/IpuzDocument.h"
#include "files/TextImport.h"
#include "output/PuzzleOutput.h"
#include "puzzle/CellSize.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

#include <sys/stat.h>

using namespace quillory;

namespace {

WordList animals() {
    const QList<std::pair<QString, QString>> entries = {{"CATERPILLAR", "Becomes a butterfly"},
                                                        {"CHAMELEON", "Changes colour"},
                                                        {"ANTELOPE", "Fast grazer"},
                                                        {"OSTRICH", "Big bird that cannot fly"},
                                                        {"PARROT", "Talking bird"},
                                                        {"DUCK", "Says quack"},
                                                        {"OTTER", "Swims on its back"},
                                                        {"HARE", "Fast runner with long ears"}};
    WordList list;
    for (const auto& [word, clue] : entries) {
        list.words[list.wordCount] = word;
        list.clues[list.wordCount] = clue;
        ++list.wordCount;
    }
    return list;
}

// The grid as the printed pages show it, one braille cell a square: the puzzle's, then its
// answer key's.
QStringList printedSquares(const HeadlessPuzzle& puzzle) {
    return brailleGridRows(puzzleSheet(puzzle.doc, puzzle.shown)) +
           brailleGridRows(answerSheet(puzzle.doc, puzzle.shown));
}

// The letters the answer key shows, read from a square onwards.
QString readKey(const PrintedGrid& key, int row, int col, Direction direction, int length) {
    QString letters;
    for (int k = 0; k < length; ++k) {
        const int r = direction == Direction::Down ? row + k : row;
        const int c = direction == Direction::Down ? col : col + k;
        const bool inside = r < key.rows() && c < key.cols();
        letters +=
            inside && !key.square(r, c).letter.isEmpty() ? key.square(r, c).letter[0] : QChar(u'?');
    }
    return letters;
}

WordList sampleList(const QString& name) {
    QFile file(QStringLiteral(QUILLORY_SAMPLE_SOURCES) + u'/' + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readTextImport(file).list;
}

// Words of letters drawn as often as in English text, so that they cross as real words do.
WordList randomList(int count, std::mt19937& random) {
    const QString letters = QStringLiteral("EEEEETTTAAAOOIINNSSHHRRDLLUCMWFGYPBVK");
    WordList list;
    while (list.wordCount < count) {
        QString word;
        const int length = std::uniform_int_distribution<int>(3, 12)(random);
        for (int k = 0; k < length; ++k)
            word += letters[std::uniform_int_distribution<int>(0, letters.size() - 1)(random)];
        list.words[list.wordCount] = word;
        list.clues[list.wordCount] = QStringLiteral("clue of ") + word;
        ++list.wordCount;
    }
    return list;
}

// The numbering any crossword program derives from a solution grid: a square is numbered
// when it starts an Across or a Down run of two or more letters, in reading order. Gives
// each number's runs, by direction, and the number of each numbered square.
struct Derived {
    QMap<int, QString> across, down;
    QMap<QPair<int, int>, int> numbers;
};

Derived deriveNumbering(const QJsonArray& solution) {
    const auto letter = [&](int r, int c) {
        return r >= 0 && r < solution.size() && c >= 0 && c < solution[r].toArray().size() &&
               solution[r].toArray()[c] != QJsonValue("#");
    };
    const auto runFrom = [&](int r, int c, int dr, int dc) {
        QString text;
        for (; letter(r, c); r += dr, c += dc)
            text += solution[r].toArray()[c].toString();
        return text;
    };
    Derived derived;
    int n = 0;
    for (int r = 0; r < solution.size(); ++r) {
        for (int c = 0; c < solution[r].toArray().size(); ++c) {
            const bool across = letter(r, c) && !letter(r, c - 1) && letter(r, c + 1);
            const bool down = letter(r, c) && !letter(r - 1, c) && letter(r + 1, c);
            if (!across && !down)
                continue;
            derived.numbers[{r, c}] = ++n;
            if (across)
                derived.across[n] = runFrom(r, c, 0, 1);
            if (down)
                derived.down[n] = runFrom(r, c, 1, 0);
        }
    }
    return derived;
}

// What is wrong with an exported crossword that another program would number from its
// grid: a square numbered otherwise, a run with no clue, a clue that spells no run or
// another word's. Empty when nothing is.
QString numberingFault(const QJsonObject& ipuz, const WordList& list) {
    const Derived derived = deriveNumbering(ipuz["solution"].toArray());
    const QJsonArray cells = ipuz["puzzle"].toArray();
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < cells[r].toArray().size(); ++c) {
            const QJsonValue cell = cells[r].toArray()[c];
            if (cell != QJsonValue("#") && cell.toInt() != derived.numbers.value({r, c}))
                return QStringLiteral("square %1,%2 is numbered %3")
                    .arg(r)
                    .arg(c)
                    .arg(cell.toInt());
        }
    }
    QMap<QString, QString> clueOf;
    for (int i = 0; i < list.wordCount; ++i)
        clueOf[list.words[i]] = list.clues[i];
    for (const auto& [direction, runs] :
         {std::pair{"Across", derived.across}, std::pair{"Down", derived.down}}) {
        QMap<int, QString> given;
        for (const QJsonValue& entry : ipuz["clues"].toObject()[direction].toArray())
            given[entry.toArray()[0].toInt()] = entry.toArray()[1].toString();
        if (given.keys() != runs.keys())
            return QString(direction) + QStringLiteral(" clues are not the grid's runs");
        for (auto it = runs.begin(); it != runs.end(); ++it) {
            if (!clueOf.contains(*it) || clueOf[*it] != given[it.key()])
                return QString(direction) + QStringLiteral(" %1 spells %2, with the clue \"%3\"")
                                                .arg(it.key())
                                                .arg(*it, given[it.key()]);
        }
    }
    return {};
}

} // namespace

class ClassSetExportTest : public QObject {
    Q_OBJECT
private slots:
    void theSameSeedLaysTheSameGridOut();
    void ipuzAgreesWithTheCrosswordOnScreen();
    void crosswordKeyHoldsEveryAnswer();
    void wordSearchKeyKeepsOnlyTheWords();
    void refusesAListThatIsNotAFile_data();
    void refusesAListThatIsNotAFile();
    void everyRunHasItsClueAndTheUsualNumber_data();
    void everyRunHasItsClueAndTheUsualNumber();
    void aClassSetHoldsDifferentCrosswords();
    void copiesAreNumberedInTheirNames_data();
    void copiesAreNumberedInTheirNames();

private:
    QTextStream err_{stderr};
};

void ClassSetExportTest::theSameSeedLaysTheSameGridOut() {
    for (ExportView view : {ExportView::Crossword, ExportView::WordSearch}) {
        HeadlessPuzzle first(err_);
        HeadlessPuzzle second(err_);
        first.build(animals(), "/lists/Animals.qyl", view, 42);
        second.build(animals(), "/lists/Animals.qyl", view, 42);
        QVERIFY(first.doc.puzzle.crossword.rows() > 0 ||
                !first.doc.puzzle.wordSearch.rows.isEmpty());
        QCOMPARE(printedSquares(first), printedSquares(second));
        QCOMPARE(first.shown.firstGridCol, second.shown.firstGridCol);
    }
}

// The ipuz grid is the printed one: its blocks, its clue numbers and, for the solution,
// the letters of the answer key; each clue is its entry's.
void ClassSetExportTest::ipuzAgreesWithTheCrosswordOnScreen() {
    HeadlessPuzzle puzzle(err_);
    puzzle.build(animals(), "/lists/Animals.qyl", ExportView::Crossword, 3);
    const PrintedGrid sheet = puzzleSheet(puzzle.doc, puzzle.shown);
    const PrintedGrid key = answerSheet(puzzle.doc, puzzle.shown);
    const QJsonObject ipuz = ipuzCrossword("ANIMALS", puzzle.doc.puzzle.crossword);
    QCOMPARE(sheet.cols() * kCrosswordCellTwips, puzzle.doc.puzzle.gridWidth);
    QCOMPARE(sheet.rows(), openArea(puzzle.doc.puzzle.crossword).height());
    QCOMPARE(ipuz["dimensions"].toObject()["width"].toInt(), sheet.cols());
    QCOMPARE(ipuz["dimensions"].toObject()["height"].toInt(), sheet.rows());
    const QJsonArray cells = ipuz["puzzle"].toArray();
    const QJsonArray solution = ipuz["solution"].toArray();
    for (int r = 0; r < sheet.rows(); ++r) {
        for (int c = 0; c < sheet.cols(); ++c) {
            const QJsonValue cell = cells[r].toArray()[c];
            const QJsonValue letter = solution[r].toArray()[c];
            if (sheet.square(r, c).blocked) {
                QCOMPARE(cell.toString(), QString("#"));
                QCOMPARE(letter.toString(), QString("#"));
            } else {
                QCOMPARE(cell.toInt(), sheet.square(r, c).number);
                QCOMPARE(letter.toString(), key.square(r, c).letter);
            }
        }
    }
    // Every clue is the list's clue of the word its squares spell in the solution.
    QCOMPARE(numberingFault(ipuz, animals()), QString());
    QCOMPARE(ipuz["title"].toString(), QString("ANIMALS"));
}

// Every open square of the key shows a letter and keeps the puzzle's number, and from each
// numbered square the key spells that number's answers.
void ClassSetExportTest::crosswordKeyHoldsEveryAnswer() {
    HeadlessPuzzle puzzle(err_);
    puzzle.build(animals(), "/lists/Animals.qyl", ExportView::Crossword, 5);
    const PrintedGrid sheet = puzzleSheet(puzzle.doc, puzzle.shown);
    const PrintedGrid key = answerSheet(puzzle.doc, puzzle.shown);
    QCOMPARE(key.rows(), sheet.rows());
    QCOMPARE(key.cols(), sheet.cols());
    for (int r = 0; r < key.rows(); ++r) {
        for (int c = 0; c < key.cols(); ++c) {
            QCOMPARE(key.square(r, c).blocked, sheet.square(r, c).blocked);
            if (sheet.square(r, c).blocked)
                continue;
            QVERIFY2(key.square(r, c).letter.size() == 1 && key.square(r, c).letter[0].isLetter(),
                     qPrintable(key.square(r, c).letter));
            QCOMPARE(key.square(r, c).number, sheet.square(r, c).number);
            QVERIFY(sheet.square(r, c).letter.isEmpty());
        }
    }
    const OutputLists lists = outputLists(puzzle.doc, puzzle.shown);
    QCOMPARE(lists.acrossRows.size() + lists.downRows.size(), animals().wordCount);
    for (const Entry& entry : puzzle.doc.puzzle.crossword.entries()) {
        const QVector<EntryPlace>& places =
            entry.direction == Direction::Across ? lists.acrossPlaces : lists.downPlaces;
        const auto place = std::find_if(places.begin(), places.end(), [&](const EntryPlace& p) {
            return sheet.square(p.row - 1, p.col - 1).number == entry.number;
        });
        QVERIFY(place != places.end());
        QCOMPARE(readKey(key, place->row - 1, place->col - 1, entry.direction, place->length),
                 entry.answer);
    }
}

void ClassSetExportTest::wordSearchKeyKeepsOnlyTheWords() {
    HeadlessPuzzle puzzle(err_);
    puzzle.build(animals(), "/lists/Animals.qyl", ExportView::WordSearch, 9);
    const PrintedGrid sheet = puzzleSheet(puzzle.doc, puzzle.shown);
    const PrintedGrid key = answerSheet(puzzle.doc, puzzle.shown);
    int letters = 0;
    int filled = 0;
    for (int r = 0; r < key.rows(); ++r) {
        for (int c = 0; c < key.cols(); ++c) {
            const QString shown = key.square(r, c).letter;
            QVERIFY(shown.isEmpty() || shown == sheet.square(r, c).letter);
            letters += !shown.isEmpty();
            filled += !sheet.square(r, c).letter.isEmpty();
        }
    }
    int wordLetters = 0;
    for (int i = 0; i < puzzle.doc.puzzle.placedCount; ++i)
        wordLetters += puzzle.doc.puzzle.placedWords[i].size();
    // Crossing words share squares, so there are at most as many as the words have letters,
    // and the fill letters are gone.
    QVERIFY(letters > 0 && letters <= wordLetters);
    QVERIFY(filled > letters);
}

void ClassSetExportTest::refusesAListThatIsNotAFile_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("reason");
    QTest::addRow("a named pipe") << "fifo"
                                  << "is not a regular file";
    QTest::addRow("an endless device") << "/dev/zero"
                                       << "is not a regular file";
    QTest::addRow("a folder") << "folder"
                              << "is not a regular file";
    QTest::addRow("larger than a list can be") << "huge.qyl"
                                               << "is larger than 1 MiB";
    QTest::addRow("no such file") << "missing.qyl"
                                  << "cannot be opened";
}

// Each is refused at once with its reason, where reading it would wait for a writer that
// never comes or fill the memory; and nothing is written.
void ClassSetExportTest::refusesAListThatIsNotAFile() {
    QFETCH(QString, list);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QDir here(dir.path());
    QCOMPARE(::mkfifo(QFile::encodeName(here.filePath("fifo")).constData(), 0600), 0);
    QVERIFY(here.mkdir("folder"));
    QFile huge(here.filePath("huge.qyl"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.write("Password x\n") > 0 && huge.resize(kMaxListBytes + 1));
    huge.close();

    ExportOptions options;
    options.format = ExportFormat::Txt;
    options.input = list.startsWith(u'/') ? list : here.filePath(list);
    options.output = here.filePath("out.txt");
    QString said;
    QTextStream err(&said);
    const int code = runExport(options, err, [](const QString&) { return std::nullopt; });
    QCOMPARE(code, kExitUnreadable);
    QVERIFY2(said.startsWith("wrenly: ") && said.contains(options.input + u' ') &&
                 said.contains(reason),
             qPrintable(said));
    QVERIFY(!QFile::exists(options.output));
}

void ClassSetExportTest::everyRunHasItsClueAndTheUsualNumber_data() {
    QTest::addColumn<WordList>("list");
    for (const char* name : {"Animals", "Body", "Countries", "Food", "Space", "Weather"})
        QTest::addRow("%s", name) << sampleList(name);
    std::mt19937 random(2027);
    for (const int count : {10, 30, 101})
        QTest::addRow("%d random words", count) << randomList(count, random);
}

// Over forty seeds, as a class set would be made.
void ClassSetExportTest::everyRunHasItsClueAndTheUsualNumber() {
    QFETCH(WordList, list);
    QVERIFY(list.wordCount > 0);
    for (quint32 seed = 1; seed <= 40; ++seed) {
        HeadlessPuzzle puzzle(err_);
        puzzle.build(list, "/lists/List.qyl", ExportView::Crossword, seed);
        const QJsonObject ipuz = ipuzCrossword("LIST", puzzle.doc.puzzle.crossword);
        const QString fault = numberingFault(ipuz, list);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + fault));
    }
}

void ClassSetExportTest::aClassSetHoldsDifferentCrosswords() {
    for (const char* name : {"Animals", "Weather"}) {
        const WordList list = sampleList(name);
        const ClassSet set = classSet(list, 77, 30);
        QCOMPARE(set.distinct, 30);
        QStringList grids;
        for (const ClassSetCopy& copy : set.copies) {
            HeadlessPuzzle puzzle(err_);
            puzzle.ask.avoid = copy.avoid;
            puzzle.build(list, "/lists/List.qyl", ExportView::Crossword, copy.seed);
            const Puzzle& laid = puzzle.doc.puzzle;
            grids << layoutKey({laid.gridRows, laid.gridCols, laid.gridText});
        }
        QCOMPARE(QSet<QString>(grids.begin(), grids.end()).size(), 30);
        QCOMPARE(classSet(list, 77, 30).copies.back().seed, set.copies.back().seed);
    }

    // One word lies one way only: the set repeats it, and says how many differ.
    WordList one;
    one.words[0] = "ELEPHANT";
    one.clues[0] = "Has a trunk";
    one.wordCount = 1;
    const ClassSet single = classSet(one, 77, 3);
    QCOMPARE(single.distinct, 1);
    QCOMPARE(single.copies.size(), 3);
}

void ClassSetExportTest::copiesAreNumberedInTheirNames_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("name");
    QTest::addRow("one copy") << "out/set.pdf" << 1 << 1 << "out/set.pdf";
    QTest::addRow("placeholder") << "out/set-%n.ipuz" << 3 << 30 << "out/set-03.ipuz";
    QTest::addRow("before the extension") << "out.d/set.pdf" << 12 << 12 << "out.d/set-12.pdf";
    QTest::addRow("no extension") << "out.d/set" << 2 << 5 << "out.d/set-2";
}

void ClassSetExportTest::copiesAreNumberedInTheirNames() {
    QFETCH(QString, pattern);
    QFETCH(int, number);
    QFETCH(int, copies);
    QFETCH(QString, name);
    QCOMPARE(copyFileName(pattern, number, copies), name);
}

QTEST_MAIN(ClassSetExportTest)
#include "tst_classsetexport.moc"
