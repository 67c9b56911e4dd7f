// The embossed document as a braille reader meets it: written by File > Emboss from a puzzle
// built by the real views, read back with liblouis, and solved from the paper alone. The
// reader finds a row by the number at its left and counts squares from the first one.
#include "OutputFixture.h"

#include "output/PuzzleOutput.h"

#include "output/OutputContent.h"

#include <liblouis/liblouis.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Braille ASCII back to print with the document's own tables.
QString backTranslate(const QString& cells) {
    if (cells.isEmpty())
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

// The document's lines in blocks, as the blank lines part them, the braille pages read as
// one: each page's last line holds its number and nothing else.
QList<QStringList> blocksOf(const QByteArray& bytes) {
    QList<QStringList> blocks{{}};
    const QStringList pages = QString::fromLatin1(bytes).split(u'\f');
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList lines = pages[p].split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast(); // after the last line end
        if (backTranslate(lines.takeLast().trimmed()) != QString::number(p + 1))
            return {};
        for (const QString& line : lines) {
            if (line.trimmed().isEmpty()) {
                if (!blocks.last().isEmpty())
                    blocks.append(QStringList{});
            } else {
                blocks.last().append(line);
            }
        }
    }
    if (blocks.last().isEmpty())
        blocks.removeLast();
    return blocks;
}

// A list's entries: a line indented by two cells runs on from the line before.
QStringList entriesOf(const QStringList& lines) {
    QStringList entries;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("  ")) && !entries.isEmpty())
            entries.last() += u' ' + line.trimmed();
        else
            entries.append(line);
    }
    return entries;
}

// The grid under its column guide: each row's squares by the row's number, read back from
// the cells at its left edge. `guide` gets, for each column, the figure over it.
struct EmbossedGrid {
    QHash<int, QString> squares;
    QHash<int, QString> guideFigures; // row number -> the figures over its squares
};

EmbossedGrid readGrid(const QStringList& lines) {
    EmbossedGrid grid;
    const QString guide = lines.value(0);
    for (const QString& line : lines.mid(1)) {
        const qsizetype numberStart = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
        const qsizetype blank = line.indexOf(u' ', numberStart);
        const int row = backTranslate(line.mid(numberStart, blank - numberStart)).toInt();
        grid.squares.insert(row, line.mid(blank + 1));
        // Each figure of the guide is a number of its own once read after a number sign.
        QString figures;
        for (qsizetype i = blank + 1; i < line.size(); ++i)
            figures += backTranslate(QStringLiteral("#") + guide.mid(i, 1));
        grid.guideFigures.insert(row, figures);
    }
    return grid;
}

struct ClueRow {
    int number = 0;
    bool across = false;
    QString clue;
    int length = 0;
    int row = 0;
    int col = 0;
};

QList<ClueRow> readClueRows(const QStringList& lines, QStringList& unread) {
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d+)\. (ACROSS|DOWN): (.*) \((\d+) letters, row (\d+), column (\d+)\)$)"));
    QList<ClueRow> rows;
    for (const QString& entry : entriesOf(lines).mid(1)) {
        const QString print = backTranslate(entry);
        const QRegularExpressionMatch m = form.match(print);
        if (!m.hasMatch()) {
            unread.append(print);
            continue;
        }
        rows.append({m.captured(1).toInt(), m.captured(2) == QLatin1String("ACROSS"), m.captured(3),
                     m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()});
    }
    return rows;
}

QString answerOf(const QString& clue) {
    for (const auto& [word, wordClue] : kAntelope) {
        if (wordClue == clue)
            return word;
    }
    return {};
}

bool openSquare(const EmbossedGrid& grid, int row, int col) {
    const QString squares = grid.squares.value(row);
    return col >= 1 && col <= squares.size() && squares[col - 1] != kBlockedSquareCell;
}

QByteArray emboss(OutputFixture& f, int width) {
    f.dialogs.inputs = {QString::number(width)};
    f.dialogs.printChoices = {toFile(f.home.filePath("puzzle.brf"))};
    f.output.onEmbossTriggered();
    QFile file(f.home.filePath("puzzle.brf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class EmbossedReadingTest : public QObject {
    Q_OBJECT
private slots:
    void crosswordIsSolvedFromThePaper_data();
    void crosswordIsSolvedFromThePaper();
    void wordSearchWordsAreSpelledAsTheGrid_data();
    void wordSearchWordsAreSpelledAsTheGrid();
    void longListComesInBraillePages();
};

void EmbossedReadingTest::crosswordIsSolvedFromThePaper_data() {
    QTest::addColumn<int>("width");
    QTest::addRow("30 cells") << 30;
    QTest::addRow("40 cells") << 40;
}

// Each clue row, read back, gives a number, a length, a row and a column. Counting to that
// square on the embossed grid finds an open run of exactly that length, starting after a
// blocked square or the edge; writing every answer in there fills each open square once,
// with crossing letters that agree; the numbers follow the reading order of the squares;
// and each is the square that shows that number on the printed page.
void EmbossedReadingTest::crosswordIsSolvedFromThePaper() {
    QFETCH(int, width);
    OutputFixture f("Animals");
    f.setList(kAntelope);
    f.views.showCrossword();
    const QList<QStringList> blocks = blocksOf(emboss(f, width));
    // Title, key, Across, Down, title again, grid.
    QCOMPARE(blocks.size(), 6);
    QCOMPARE(backTranslate(blocks[2][0]), QStringLiteral("ACROSS"));
    QCOMPARE(backTranslate(blocks[3][0]), QStringLiteral("DOWN"));
    QStringList unread;
    const QList<ClueRow> rows = readClueRows(blocks[2], unread) + readClueRows(blocks[3], unread);
    QCOMPARE(unread, QStringList{});
    QCOMPARE(rows.size(), kAntelope.size());
    const EmbossedGrid grid = readGrid(blocks[5]);
    QCOMPARE(static_cast<int>(grid.squares.size()), f.form.grid.rows());
    const PrintedGrid printed = puzzleSheet(f.doc, f.shown);

    QHash<int, QString> letters; // row -> the letters written in
    for (auto it = grid.squares.begin(); it != grid.squares.end(); ++it)
        letters.insert(it.key(), QString(it.value().size(), u' '));
    QSet<QPair<int, int>> starts;
    for (const ClueRow& clue : rows) {
        const QString answer = answerOf(clue.clue);
        QVERIFY2(!answer.isEmpty(), qPrintable(clue.clue));
        QCOMPARE(clue.length, static_cast<int>(answer.size()));
        const int dr = clue.across ? 0 : 1;
        const int dc = clue.across ? 1 : 0;
        QVERIFY(!openSquare(grid, clue.row - dr, clue.col - dc));
        QVERIFY(!openSquare(grid, clue.row + dr * clue.length, clue.col + dc * clue.length));
        for (int k = 0; k < clue.length; ++k) {
            const int r = clue.row + dr * k;
            const int c = clue.col + dc * k;
            QVERIFY2(openSquare(grid, r, c), qPrintable(clue.clue));
            QCOMPARE(grid.guideFigures[r][c - 1], QString::number(c % 10));
            QChar& square = letters[r][c - 1];
            QVERIFY2(square == u' ' || square == answer[k], qPrintable(answer));
            square = answer[k];
        }
        QCOMPARE(printed.square(clue.row - 1, clue.col - 1).number, clue.number);
        starts.insert({clue.row, clue.col});
    }
    for (auto it = grid.squares.begin(); it != grid.squares.end(); ++it) {
        for (int c = 1; c <= it.value().size(); ++c)
            QCOMPARE(letters[it.key()][c - 1] != u' ', openSquare(grid, it.key(), c));
    }
    QList<QPair<int, int>> order(starts.begin(), starts.end());
    std::sort(order.begin(), order.end());
    for (const ClueRow& clue : rows)
        QCOMPARE(static_cast<int>(order.indexOf(QPair<int, int>(clue.row, clue.col))) + 1,
                 clue.number);
}

void EmbossedReadingTest::wordSearchWordsAreSpelledAsTheGrid_data() {
    QTest::addColumn<int>("width");
    QTest::addRow("30 cells") << 30;
    QTest::addRow("40 cells") << 40;
}

// Contracted, STAR would be "/>" and VENUS "V5US": the words are embossed letter by letter,
// the same cells as the grid's, and each can be found in the grid by its letters.
void EmbossedReadingTest::wordSearchWordsAreSpelledAsTheGrid() {
    QFETCH(int, width);
    OutputFixture f("Space");
    f.setList({{"VENUS", "Second planet"},
               {"STAR", "Shines at night"},
               {"CRATER", "Hole in the moon"},
               {"COMET", "Has a tail"},
               {"ORBIT", "Path round the sun"}});
    f.views.showWordSearch();
    const QList<QStringList> blocks = blocksOf(emboss(f, width));
    // Title, key, grid, then the words under their heading.
    QCOMPARE(blocks.size(), 4);
    const QStringList words = entriesOf(blocks[3]);
    QCOMPARE(backTranslate(words[0]), QStringLiteral("Words to find, letter by letter:"));
    QCOMPARE(words.mid(1), f.doc.puzzle.placedWords);
    QCOMPARE(static_cast<int>(words.size()) - 1, 5);
    const EmbossedGrid grid = readGrid(blocks[2]);
    QCOMPARE(static_cast<int>(grid.squares.size()), f.form.grid.rows());
    for (const QString& word : words.mid(1)) {
        QCOMPARE(backTranslate(word), word.toLower());
        bool found = false;
        for (auto it = grid.squares.begin(); it != grid.squares.end() && !found; ++it) {
            for (int c = 1; c <= it.value().size() && !found; ++c) {
                for (int dr = -1; dr <= 1 && !found; ++dr) {
                    for (int dc = -1; dc <= 1 && !found; ++dc) {
                        QString run;
                        for (int k = 0; k < word.size(); ++k)
                            run += grid.squares.value(it.key() + dr * k).mid(c - 1 + dc * k, 1);
                        found = (dr || dc) && run == word;
                    }
                }
            }
        }
        QVERIFY2(found, qPrintable(word));
    }
}

// A list of 101 words and clues, embossed with the page length the settings keep: pages of
// 25 lines, none past the width, a form feed between them, each page's number on its last
// line, the key marked as a transcriber's note, and every clue row reading back as its clue
// and where its entry is.
// (Its grid is wider than 30 squares, so 40 cells it is.)
void EmbossedReadingTest::longListComesInBraillePages() {
    const int width = 40;
    OutputFixture f("Animals");
    QList<std::pair<QString, QString>> entries;
    const QStringList syllables = {"BA", "KE", "RI", "MO", "TU", "LA", "NE", "SI", "PO", "DU"};
    for (int i = 0; i < 101; ++i)
        entries.append({syllables[i % 10] + syllables[i / 10 % 10] + syllables[i / 100],
                        QStringLiteral("Clue %1 of the long list").arg(i + 1)});
    f.setList(entries);
    f.views.showCrossword();
    const QByteArray bytes = emboss(f, width);
    const QList<QByteArray> pages = bytes.split('\f');
    QVERIFY(pages.size() >= 4);
    for (const QByteArray& page : pages) {
        QList<QByteArray> lines = page.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), 25);
        for (const QByteArray& line : lines) {
            QVERIFY(line.endsWith('\r'));
            QVERIFY2(line.size() - 1 <= width, line.constData());
        }
    }
    QCOMPARE(bytes.count("@.<"), 1);
    QCOMPARE(bytes.count("@.>"), 1);
    const QList<QStringList> blocks = blocksOf(bytes); // each page's number read back too
    QVERIFY(blocks.size() >= 6);
    QCOMPARE(backTranslate(blocks[2][0]), QStringLiteral("ACROSS"));
    QCOMPARE(backTranslate(blocks[3][0]), QStringLiteral("DOWN"));
    QStringList unread;
    const QList<ClueRow> rows = readClueRows(blocks[2], unread) + readClueRows(blocks[3], unread);
    QCOMPARE(unread, QStringList{});
    QCOMPARE(rows.size(), f.doc.puzzle.placedCount);
    QVERIFY(rows.size() >= 30);
    for (const ClueRow& row : rows) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& e) { return e.second == row.clue; });
        QVERIFY2(entry != entries.end(), qPrintable(row.clue));
        QCOMPARE(row.length, static_cast<int>(entry->first.size()));
    }
}

QTEST_MAIN(EmbossedReadingTest)
#include "tst_embossedreading.moc"
