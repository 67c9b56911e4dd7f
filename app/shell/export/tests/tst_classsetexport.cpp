// The class set made without a window: the same layout from the same seed, an ipuz that
// agrees with the crossword the window would show, and answer keys that hold every answer.
#include "output/PuzzleOutput.h"
#include "shell/export/ClassSetExport.h"
#include "shell/export/IpuzDocument.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_MAIN(ClassSetExportTest)
#include "tst_classsetexport.moc"
