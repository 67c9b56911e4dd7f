// The class set made without a window: the same layout from the same seed, an ipuz that
// agrees with the crossword the window would show, and answer keys that hold every answer.
#include "files/TextImport.h"
#include "output/PuzzleOutput.h"
#include "shell/export/ClassSetExport.h"
#include "shell/export/IpuzDocument.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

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

QStringList gridTexts(const GridModel& grid) {
    QStringList texts;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            texts << grid.text(r, c);
    return texts;
}

int numberIn(const QString& text) {
    static const QRegularExpression numbered("^(\\d+)(?: \\S)?$");
    const auto match = numbered.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The letters the answer key shows, read from a square onwards.
QString readKey(const GridModel& key, int row, int col, bool down, int length) {
    QString letters;
    for (int k = 0; k < length; ++k) {
        const QString text = key.text(down ? row + k : row, down ? col : col + k);
        letters += text.isEmpty() ? u'?' : text.back();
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
        QVERIFY(first.form.grid.rows() > 0);
        QCOMPARE(gridTexts(first.form.grid), gridTexts(second.form.grid));
        QCOMPARE(first.shown.firstGridCol, second.shown.firstGridCol);
    }
}

void ClassSetExportTest::ipuzAgreesWithTheCrosswordOnScreen() {
    HeadlessPuzzle puzzle(err_);
    puzzle.build(animals(), "/lists/Animals.qyl", ExportView::Crossword, 3);
    const GridModel& grid = puzzle.form.grid;
    GridModel key;
    makeAnswerGrid(puzzle.doc, puzzle.shown, grid, key);
    const int first = puzzle.shown.firstGridCol;
    const QJsonObject ipuz = ipuzCrossword("ANIMALS", puzzle.doc.puzzle, grid, key, first);
    QCOMPARE(ipuz["dimensions"].toObject()["width"].toInt(), grid.cols() - first);
    QCOMPARE(ipuz["dimensions"].toObject()["height"].toInt(), grid.rows());
    const QJsonArray cells = ipuz["puzzle"].toArray();
    const QJsonArray solution = ipuz["solution"].toArray();
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = first; c < grid.cols(); ++c) {
            const QString text = grid.text(r, c);
            const QJsonValue cell = cells[r].toArray()[c - first];
            const QJsonValue letter = solution[r].toArray()[c - first];
            if (text == "*") {
                QCOMPARE(cell.toString(), QString("#"));
                QCOMPARE(letter.toString(), QString("#"));
            } else {
                QCOMPARE(cell.toInt(), numberIn(text));
                QCOMPARE(letter.toString(), QString(key.text(r, c).back()));
            }
        }
    }
    // Every clue is the list's clue of the word its squares spell in the solution.
    const Puzzle& p = puzzle.doc.puzzle;
    for (const auto& [direction, words, clues] :
         {std::tuple{"Across", p.acrossWords, p.acrossClues},
          std::tuple{"Down", p.downWords, p.downClues}}) {
        const QJsonArray list = ipuz["clues"].toObject()[direction].toArray();
        QVERIFY(!list.isEmpty());
        for (const QJsonValue& entry : list) {
            const int number = entry.toArray()[0].toInt();
            QCOMPARE(entry.toArray()[1].toString(), clues.value(number));
            QVERIFY(!words.value(number).isEmpty());
        }
    }
    QCOMPARE(ipuz["title"].toString(), QString("ANIMALS"));
}

void ClassSetExportTest::crosswordKeyHoldsEveryAnswer() {
    HeadlessPuzzle puzzle(err_);
    puzzle.build(animals(), "/lists/Animals.qyl", ExportView::Crossword, 5);
    const GridModel& grid = puzzle.form.grid;
    GridModel key;
    makeAnswerGrid(puzzle.doc, puzzle.shown, grid, key);
    const int first = puzzle.shown.firstGridCol;
    for (int r = 0; r < key.rows(); ++r) {
        for (int c = first; c < key.cols(); ++c) {
            if (grid.text(r, c) == "*")
                continue;
            QVERIFY2(key.text(r, c).back().isLetter(), qPrintable(key.text(r, c)));
            QCOMPARE(numberIn(key.text(r, c)), numberIn(grid.text(r, c)));
        }
    }
    const Puzzle& p = puzzle.doc.puzzle;
    for (int r = 0; r < key.rows(); ++r) {
        for (int c = first; c < key.cols(); ++c) {
            const int number = numberIn(grid.text(r, c));
            if (number == 0)
                continue;
            if (const QString across = p.acrossWords.value(number); !across.isEmpty())
                QCOMPARE(readKey(key, r, c, false, across.size()), across);
            if (const QString down = p.downWords.value(number); !down.isEmpty())
                QCOMPARE(readKey(key, r, c, true, down.size()), down);
        }
    }
    // The screen's grid is left as it was.
    QVERIFY(!grid.text(0, first).isEmpty());
}

void ClassSetExportTest::wordSearchKeyKeepsOnlyTheWords() {
    HeadlessPuzzle puzzle(err_);
    puzzle.build(animals(), "/lists/Animals.qyl", ExportView::WordSearch, 9);
    const GridModel& grid = puzzle.form.grid;
    GridModel key;
    makeAnswerGrid(puzzle.doc, puzzle.shown, grid, key);
    const int first = puzzle.shown.firstGridCol;
    int letters = 0;
    for (int r = 0; r < key.rows(); ++r) {
        for (int c = first; c < key.cols(); ++c) {
            const QString text = key.text(r, c);
            QVERIFY(text == " " || text == grid.text(r, c));
            letters += text != " ";
        }
    }
    int wordLetters = 0;
    for (int i = 0; i < puzzle.doc.puzzle.placedCount; ++i)
        wordLetters += puzzle.doc.puzzle.placedWords[i].size();
    // Crossing words share squares, so there are at most as many as the words have letters,
    // and the fill letters are gone.
    QVERIFY(letters > 0 && letters <= wordLetters);
    int filled = 0;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = first; c < grid.cols(); ++c)
            filled += grid.text(r, c) != " ";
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
        const GridModel& grid = puzzle.form.grid;
        GridModel key;
        makeAnswerGrid(puzzle.doc, puzzle.shown, grid, key);
        const QJsonObject ipuz =
            ipuzCrossword("LIST", puzzle.doc.puzzle, grid, key, puzzle.shown.firstGridCol);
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
            puzzle.driver.avoidLayouts(copy.avoid);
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
