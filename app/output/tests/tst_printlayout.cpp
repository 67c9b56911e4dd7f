// The printed pages, read back from a PDF the program printed: text and positions come
// from poppler's pdftotext, in points (1/72 inch, 20 twips).
#include "model/GridModel.h"
#include "output/PrintLayout.h"
#include "testing/RequiredTool.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

struct Word {
    QString text;
    double x0, y0, x1, y1;
};
struct Page {
    double width = 0, height = 0;
    QList<Word> words;
    const Word* find(const QString& text) const {
        for (const Word& word : words)
            if (word.text == text)
                return &word;
        return nullptr;
    }
    // The words grouped into lines from the top, each line's words joined by a blank.
    QStringList lines() const {
        QList<Word> sorted = words;
        std::sort(sorted.begin(), sorted.end(), [](const Word& a, const Word& b) {
            return qAbs(a.y0 - b.y0) > 1 ? a.y0 < b.y0 : a.x0 < b.x0;
        });
        QStringList lines;
        double y = -100;
        for (const Word& word : sorted) {
            if (qAbs(word.y0 - y) > 1)
                lines.append(word.text);
            else
                lines.last() += u' ' + word.text;
            y = word.y0;
        }
        return lines;
    }
};

QList<Page> readPdf(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    tool.waitForFinished(20000);
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    static const QRegularExpression pageTag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>"));
    QList<Page> pages;
    for (const QString& chunk : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch page = pageTag.match(chunk);
        if (!page.hasMatch())
            continue;
        Page p{page.captured(1).toDouble(), page.captured(2).toDouble(), {}};
        for (const auto& w : wordTag.globalMatch(chunk))
            p.words.append({w.captured(5).replace("&apos;", "'"), w.captured(1).toDouble(),
                            w.captured(2).toDouble(), w.captured(3).toDouble(),
                            w.captured(4).toDouble()});
        pages.append(p);
    }
    return pages;
}

// Every cell names itself: a letter for its column, a digit for its row ("C1").
void fillGrid(GridModel& grid, int rows, int cols, int colTwips) {
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setAllColWidths(colTwips);
    grid.setAllRowHeights(400);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setText(r, c, QChar(u'A' + c) + QString::number(r));
}

// The grid's cells on paper from its first visible column, each with its own text and
// size: a page layout is checked on squares whose names show where they went.
PrintedGrid namedSquares(const GridModel& grid, int firstGridCol) {
    PrintedGrid sheet;
    for (int c = firstGridCol; c < grid.cols(); ++c)
        sheet.colWidths.append(grid.colWidth(c));
    for (int r = 0; r < grid.rows(); ++r) {
        sheet.rowHeights.append(grid.rowHeight(r));
        QVector<PrintedSquare> row;
        for (int c = firstGridCol; c < grid.cols(); ++c) {
            PrintedSquare square;
            square.blocked = grid.text(r, c) == QLatin1String("*");
            if (!square.blocked && !grid.text(r, c).trimmed().isEmpty())
                square.letter = grid.text(r, c);
            square.alignment = Qt::AlignLeft | Qt::AlignVCenter;
            row.append(square);
        }
        sheet.squares.append(row);
    }
    return sheet;
}

QStringList words(int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("WORD%1").arg(i);
    return list;
}

// The pages drawn at 72 dots to the inch (a dot a point), in grey levels.
QList<QImage> renderPdf(const QString& path) {
    QProcess tool;
    const QString prefix = path + QStringLiteral(".page");
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"), path, prefix});
    tool.waitForFinished(20000);
    QList<QImage> pages;
    for (int n = 1;; ++n) {
        QImage page(QStringLiteral("%1-%2.pgm").arg(prefix).arg(n));
        if (page.isNull())
            page = QImage(QStringLiteral("%1-0%2.pgm").arg(prefix).arg(n));
        if (page.isNull())
            return pages;
        pages.append(page);
    }
}

// How far the nearest ink lies from the paper's edges, in points.
int clearEdge(const QImage& page) {
    int clear = std::min(page.width(), page.height());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                clear = std::min({clear, x, y, page.width() - 1 - x, page.height() - 1 - y});
    return clear;
}

// A crossword of `rows` by `cols` squares as the screen shows it: a blocked square at every
// fourth, a clue number where an entry starts and, for an answer key, a letter in each open
// square.
PrintedGrid crosswordGrid(int rows, int cols, bool letters) {
    PrintedGrid grid;
    grid.crossword = true;
    grid.rowHeights.fill(400, rows);
    grid.colWidths.fill(400, cols);
    int number = 0;
    for (int r = 0; r < rows; ++r) {
        grid.squares.append(QVector<PrintedSquare>());
        for (int c = 0; c < cols; ++c) {
            PrintedSquare square;
            square.blocked = (r * cols + c) % 4 == 3;
            const bool starts = !square.blocked && (r == 0 || c == 0 || (r * cols + c) % 4 == 0);
            if (starts)
                square.number = ++number;
            if (letters && !square.blocked)
                square.letter = QStringLiteral("W");
            grid.squares.back().append(square);
        }
    }
    return grid;
}

// The height pdftotext gives a word of the default font at `points`, from a line printed
// at that size: word boxes span the font's ascent and descent, not the letters' ink.
double wordHeightAt(double points, const QString& dir) {
    const QString path = dir + QStringLiteral("/reference%1.pdf").arg(points);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter(&printer);
    QFont font;
    font.setPixelSize(qRound(points * printer.resolution() / 72.0));
    painter.setFont(font);
    painter.drawText(QPointF(100, 400), QStringLiteral("Reference"));
    painter.end();
    const QList<Page> pages = readPdf(path);
    const Word* word = pages.isEmpty() ? nullptr : pages[0].find(QStringLiteral("Reference"));
    return word ? word->y1 - word->y0 : 0;
}

bool isNumber(const QString& text) {
    bool number = false;
    text.toInt(&number);
    return number;
}

// The share of the page covered in ink, a grey pixel counting for its shade.
double inkShare(const QImage& page) {
    double ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ink += (255 - qGray(page.pixel(x, y))) / 255.0;
    return ink / (double(page.width()) * page.height());
}

} // namespace

class PrintLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void narrowGridAtItsScreenSize();
    void wideGridTurnsTheFirstPageAndFits();
    void titleCentredAndUntitled();
    void wordLists_data();
    void wordLists();
    void crosswordLists();
    void listFontRounded_data();
    void listFontRounded();
    void longListsWrapAndRunOn();
    void everyPageKeepsHalfAnInchClear();
    void largePrintKeepsItsLeastSizes_data();
    void largePrintKeepsItsLeastSizes();
    void largeGridGoesOnOverPages();
    void answerLettersStayInsideTheirSquares_data();
    void answerLettersStayInsideTheirSquares();
    void hatchedBlocksTakeLessInk();

private:
    QList<Page> print(const PrintInput& input);
    QTemporaryDir dir_;
    GridModel grid_;
    int printed_ = 0;
};

void PrintLayoutTest::initTestCase() {
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QUILLORY_SKIP_WITHOUT("poppler-utils is not installed: the pages cannot be read back");
    fillGrid(grid_, 3, 10, 400);
}

QList<Page> PrintLayoutTest::print(const PrintInput& input) {
    const QString path = dir_.filePath(QStringLiteral("page%1.pdf").arg(++printed_));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(path);
    if (!printPuzzle(printer, input))
        return {};
    return readPdf(path);
}

// 400 twips a cell are 20 points on paper; the grid is centred, 1.25 inches down from the
// top of the printable area (the title is half an inch down).
void PrintLayoutTest::narrowGridAtItsScreenSize() {
    const QList<Page> pages = print({"ZOO", {}, namedSquares(grid_, 0), 12, {}, false});
    QCOMPARE(pages.size(), 2);
    const Page& first = pages[0];
    QVERIFY(first.height > first.width);
    const Word* left = first.find("A0");
    const Word* right = first.find("J0");
    const Word* below = first.find("A2");
    QVERIFY(left && right && below);
    QVERIFY(qAbs(right->x0 - left->x0 - 180) < 1);
    QVERIFY(qAbs(below->y0 - left->y0 - 40) < 1);
    QVERIFY(qAbs((left->x0 + right->x0 + 20) / 2 - first.width / 2) < 3);
    const double gridBelowTitle = left->y0 - first.find("ZOO")->y0;
    QVERIFY2(gridBelowTitle > 54 && gridBelowTitle < 62,
             qPrintable(QString::number(gridBelowTitle)));
}

// A word search of 24 columns of 1000 twips on a large screen is 16.7 inches wide: page 1
// turns to landscape and the picture is scaled down to the printable width; page 2 is
// portrait again.
void PrintLayoutTest::wideGridTurnsTheFirstPageAndFits() {
    GridModel wide;
    fillGrid(wide, 12, 26, 1000);
    const QList<Page> pages = print({"ZOO", {}, namedSquares(wide, 2), 12, {}, false});
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].width > pages[0].height);
    QVERIFY(pages[1].height > pages[1].width);
    for (const Word& word : pages[0].words) // the columns left of the first visible one
        QVERIFY2(!word.text.startsWith(u'A') && !word.text.startsWith(u'B'), qPrintable(word.text));
    for (const Word& word : pages[0].words) {
        QVERIFY2(word.x0 >= 0 && word.x1 <= pages[0].width, qPrintable(word.text));
        QVERIFY2(word.y1 <= pages[0].height, qPrintable(word.text));
    }
    const Word* first = pages[0].find("C0");
    const Word* last = pages[0].find("Z0");
    QVERIFY(first && last);
    QVERIFY(last->x1 - first->x0 > pages[0].width * 0.8);
}

void PrintLayoutTest::titleCentredAndUntitled() {
    const QList<Page> pages = print({"ANIMALS", {}, namedSquares(grid_, 0), 12, {}, false});
    for (const Page& page : pages) {
        const Word* title = page.find("ANIMALS");
        QVERIFY(title);
        QVERIFY(qAbs((title->x0 + title->x1) / 2 - page.width / 2) < 2);
        QVERIFY2(title->y1 - title->y0 > 16, "18-point title");
    }
    const QList<Page> untitled = print({"", {}, namedSquares(grid_, 0), 12, {}, false});
    // The worksheet head, then the grid.
    QCOMPARE(untitled[0].lines().mid(0, 3),
             (QStringList{"Name Date", "0 words", "A0 B0 C0 D0 E0 F0 G0 H0 I0 J0"}));
    QCOMPARE(untitled[0].find("A0")->y0, pages[0].find("A0")->y0);
}

void PrintLayoutTest::wordLists_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("leftColumn");
    QTest::addRow("29 words: one column") << 29 << 29;
    QTest::addRow("30 words: two columns of 25") << 30 << 25;
    QTest::addRow("60 words: all printed, 30 a column") << 60 << 30;
}

void PrintLayoutTest::wordLists() {
    QFETCH(int, count);
    QFETCH(int, leftColumn);
    OutputLists lists;
    lists.entries = words(count);
    const QList<Page> pages = print({"ZOO", lists, namedSquares(grid_, 0), 12, {}, false});
    QCOMPARE(pages.size(), 2);
    const Page& page = pages[1];
    const Word* first = page.find("WORD1");
    QVERIFY(first);
    const double belowTitle = first->y0 - page.find("ZOO")->y0; // an inch down
    QVERIFY2(belowTitle > 66 && belowTitle < 80, qPrintable(QString::number(belowTitle)));
    for (int i = 1; i <= count; ++i) {
        const Word* word = page.find(QStringLiteral("WORD%1").arg(i));
        QVERIFY2(word, qPrintable(QString::number(i)));
        const bool left = i <= leftColumn;
        QCOMPARE(word->x0 == first->x0, left);
        if (!left) {
            const Word* partner = page.find(QStringLiteral("WORD%1").arg(i - leftColumn));
            QCOMPARE(word->y0, partner->y0);
            QVERIFY(word->x0 > page.width / 2 - 10 && word->x0 < page.width / 2 + 10);
        }
    }
    QVERIFY(!page.find(QStringLiteral("WORD%1").arg(count + 1)));
}

// Page 2 of a crossword: the clue rows under "Across" and "Down", as on screen, each with
// where its entry starts and how long it is; a row whose entry is not on the grid as it is.
void PrintLayoutTest::crosswordLists() {
    OutputLists lists;
    lists.crossword = true;
    lists.acrossRows = {"1. ACROSS: Has antlers", "4. ACROSS: It hops"};
    lists.acrossPlaces = {{1, 1, 5}, {3, 2, 8}};
    lists.downRows = {"2. DOWN: It buzzes"};
    const QList<Page> pages = print({"ANIMALS", lists, namedSquares(grid_, 0), 12, {}, false});
    QCOMPARE(pages[1].lines(), (QStringList{"ANIMALS", "Across",
                                            "1. ACROSS: Has antlers (5 letters, row 1, column 1)",
                                            "4. ACROSS: It hops (8 letters, row 3, column 2)",
                                            "Down", "2. DOWN: It buzzes"}));
    const double line = pages[1].find("It")->y0 - pages[1].find("Has")->y0;
    QCOMPARE(qRound((pages[1].find("Down")->y0 - pages[1].find("hops")->y0) / line), 4);
    QCOMPARE(qRound((pages[1].find("Has")->y0 - pages[1].find("Across")->y0) / line), 2);
}

void PrintLayoutTest::listFontRounded_data() {
    QTest::addColumn<double>("printerSize");
    QTest::addColumn<double>("printedSize");
    QTest::addRow("10.6 prints as 11") << 10.6 << 11.0;
    QTest::addRow("10.5 prints as 10") << 10.5 << 10.0;
    QTest::addRow("11.5 prints as 12") << 11.5 << 12.0;
}

// A fractional printer font size comes back as the whole size after the title.
void PrintLayoutTest::listFontRounded() {
    QFETCH(double, printerSize);
    QFETCH(double, printedSize);
    OutputLists lists;
    lists.entries = {"WORD"};
    const auto height = [&](double size) {
        // The pages are kept while the word found on them is read.
        const QList<Page> pages = print({"ZOO", lists, namedSquares(grid_, 0), size, {}, false});
        const Word* word = pages.size() > 1 ? pages[1].find("WORD") : nullptr;
        return word ? word->y1 - word->y0 : 0.0;
    };
    const double reference = height(printedSize);
    QVERIFY(reference > 0);
    QCOMPARE(height(printerSize), reference);
}

// Long clues wrap inside the page, and a list longer than a page goes on to the next.
void PrintLayoutTest::longListsWrapAndRunOn() {
    OutputLists lists;
    lists.entriesAreClues = true;
    for (int i = 1; i <= 101; ++i)
        lists.entries << QStringLiteral("Clue%1 is a long clue that takes much more than half "
                                        "the width of a page to say")
                             .arg(i);
    const QList<Page> pages = print({"ZOO", lists, namedSquares(grid_, 0), 12, {}, false});
    QVERIFY(pages.size() >= 3);
    int found = 0;
    for (const Page& page : pages.mid(1)) {
        for (const Word& word : page.words) {
            QVERIFY2(word.x1 <= page.width && word.y1 <= page.height, qPrintable(word.text));
            found += word.text.startsWith("Clue");
        }
    }
    QCOMPARE(found, 101);
}

// Whatever margins the printer has, nothing is printed within half an inch of the edge:
// the landscape grid of page 1 and the lists running on from page 2.
void PrintLayoutTest::everyPageKeepsHalfAnInchClear() {
    GridModel wide;
    fillGrid(wide, 30, 26, 1000);
    const QString path = dir_.filePath(QStringLiteral("margins.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Point);
    printer.setOutputFileName(path);
    OutputLists lists;
    lists.entries = words(100);
    QVERIFY(printPuzzle(printer, {"ZOO", lists, namedSquares(wide, 0), 12, {}, false}));
    const QList<QImage> pages = renderPdf(path);
    QVERIFY(pages.size() >= 3);
    QVERIFY(pages[0].width() > pages[0].height());
    for (qsizetype n = 0; n < pages.size(); ++n)
        QVERIFY2(clearEdge(pages[n]) >= 35,
                 qPrintable(QStringLiteral("page %1: ink %2 pt from the edge")
                                .arg(n + 1)
                                .arg(clearEdge(pages[n]))));
}

void PrintLayoutTest::largePrintKeepsItsLeastSizes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("textPoints");
    QTest::addColumn<double>("numberPoints");
    QTest::addColumn<double>("squareMm");
    QTest::addRow("large") << int(PrintSize::Large) << 18.0 << 12.0 << 12.0;
    QTest::addRow("extra large") << int(PrintSize::ExtraLarge) << 24.0 << 14.0 << 14.0;
}

// Read back from the PDF: the clue text and the worksheet head at least at the print size,
// the clue numbers in the squares at least at theirs, squares at least as wide as named
// (the distance between the numbers over two columns), and clues going on over the pages.
void PrintLayoutTest::largePrintKeepsItsLeastSizes() {
    QFETCH(int, size);
    QFETCH(double, textPoints);
    QFETCH(double, numberPoints);
    QFETCH(double, squareMm);
    const PrintedGrid grid = crosswordGrid(8, 10, false);
    OutputLists lists;
    lists.crossword = true;
    for (int i = 1; i <= 40; ++i) {
        lists.acrossRows << QStringLiteral("%1. ACROSS: Acrossclue%1 of the puzzle").arg(i);
        lists.acrossPlaces << EntryPlace{1, i % 10 + 1, 4};
    }
    const QList<Page> pages =
        print({"ZOO", lists, grid, 12, {static_cast<PrintSize>(size), false}, false});
    QVERIFY(pages.size() >= 3);
    const double textHeight = wordHeightAt(textPoints, dir_.path()) - 0.01;
    const double numberHeight = wordHeightAt(numberPoints, dir_.path()) - 0.01;
    QVERIFY(textHeight > textPoints);
    const Word* name = pages[0].find("Name");
    QVERIFY(name && name->y1 - name->y0 >= textHeight);
    // The numbers over the columns, then the clue numbers in the squares under them.
    const Word* one = pages[0].find("1");
    QVERIFY(one);
    QList<double> columns; // the centres of the numbers on the line over the columns
    for (const Word& word : pages[0].words)
        if (qAbs(word.y0 - one->y0) < 0.5 && isNumber(word.text))
            columns << (word.x0 + word.x1) / 2;
    QCOMPARE(columns.size(), 10);
    for (qsizetype c = 1; c < columns.size(); ++c)
        QVERIFY2(columns[c] - columns[c - 1] >= squareMm * 72 / 25.4,
                 qPrintable(QString::number(columns[c] - columns[c - 1])));
    qInfo("squares of %.2f mm", (columns[1] - columns[0]) * 25.4 / 72);
    int numbersInSquares = 0;
    for (const Word& word : pages[0].words) {
        if (isNumber(word.text) && word.y0 > one->y1) {
            QVERIFY2(word.y1 - word.y0 >= numberHeight, qPrintable(word.text));
            ++numbersInSquares;
        }
    }
    QVERIFY(numbersInSquares >= 20); // 8 row numbers and the clue numbers
    int clues = 0;
    for (const Page& page : pages.mid(1)) {
        for (const Word& word : page.words) {
            if (!word.text.startsWith("Acrossclue"))
                continue;
            QVERIFY2(word.y1 - word.y0 >= textHeight, qPrintable(word.text));
            QVERIFY(word.y1 <= page.height);
            ++clues;
        }
    }
    QCOMPARE(clues, 40);
}

// A grid of 24 rows and 38 columns cannot keep 12 mm squares on one page: it comes in
// parts, each saying which rows and columns it holds, every square printed once.
void PrintLayoutTest::largeGridGoesOnOverPages() {
    GridModel wide;
    fillGrid(wide, 24, 38, 400);
    const QList<Page> pages =
        print({"ZOO", {}, namedSquares(wide, 0), 12, {PrintSize::Large, false}, false});
    QStringList sectionLines;
    QSet<QString> squares;
    for (const Page& page : pages) {
        for (const QString& line : page.lines())
            if (line.startsWith("Grid, section"))
                sectionLines << line;
        // Two squares' names close together may be read back as one word.
        static const QRegularExpression name(QStringLiteral("[A-Za-z]\\d+"));
        for (const Word& word : page.words) {
            for (const QRegularExpressionMatch& m : name.globalMatch(word.text)) {
                QVERIFY2(!squares.contains(m.captured()), qPrintable(m.captured()));
                squares.insert(m.captured());
                QVERIFY(word.x1 <= page.width && word.y1 <= page.height);
            }
        }
    }
    QVERIFY(sectionLines.size() >= 4);
    QCOMPARE(sectionLines.size(), pages.size() - 1);
    QVERIFY2(sectionLines.first().startsWith(
                 QStringLiteral("Grid, section 1 of %1: rows 1 to ").arg(sectionLines.size())),
             qPrintable(sectionLines.first()));
    // Past Z the columns are named by signs and then by small letters: the 32 columns
    // named by letters, on every row.
    QStringList missing;
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 38; ++c)
            if (QChar(u'A' + c).isLetter() &&
                !squares.contains(QChar(u'A' + c) + QString::number(r)))
                missing << QChar(u'A' + c) + QString::number(r);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void PrintLayoutTest::answerLettersStayInsideTheirSquares_data() {
    QTest::addColumn<int>("size");
    QTest::addRow("standard") << int(PrintSize::Standard);
    QTest::addRow("large") << int(PrintSize::Large);
}

// The answer key drawn at 144 dots to the inch: inside every open square a ring of paper
// next to its lines stays clear, so no letter or number runs into them; and each square
// holds ink beyond its number's corner: the letter.
void PrintLayoutTest::answerLettersStayInsideTheirSquares() {
    QFETCH(int, size);
    const PrintedGrid key = crosswordGrid(4, 6, true);
    const QString path = dir_.filePath(QStringLiteral("key%1.pdf").arg(size));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(path);
    QVERIFY(printPuzzle(printer, {"", {}, key, 12, {static_cast<PrintSize>(size), true}, true}));
    QProcess tool;
    tool.start("pdftoppm", {"-gray", "-r", "144", "-f", "1", "-l", "1", path, path});
    QVERIFY(tool.waitForFinished(20000));
    QImage page(path + "-1.pgm");
    QVERIFY(!page.isNull());
    // The grid's lines: the columns and rows of pixels dark almost as far as the longest.
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 100; };
    const auto lines = [&](int count, int along, bool vertical) {
        QList<int> runs(count, 0);
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < along; ++j)
                runs[i] += vertical ? dark(i, j) : dark(j, i);
        const int longest = *std::max_element(runs.begin(), runs.end());
        QList<int> found;
        for (int i = 0; i < count; ++i)
            if (runs[i] >= longest * 9 / 10 && (found.isEmpty() || i > found.last() + 3))
                found << i;
        return found;
    };
    const QList<int> xs = lines(page.width(), page.height(), true);
    const QList<int> ys = lines(page.height(), page.width(), false);
    QCOMPARE(xs.size(), key.cols() + 1);
    QCOMPARE(ys.size(), key.rows() + 1);
    for (int r = 0; r < key.rows(); ++r) {
        for (int c = 0; c < key.cols(); ++c) {
            if (key.square(r, c).blocked)
                continue;
            const QRect inside(QPoint(xs[c] + 4, ys[r] + 4), QPoint(xs[c + 1] - 2, ys[r + 1] - 2));
            int letterInk = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const bool ring = y == inside.top() || y == inside.bottom() ||
                                      x == inside.left() || x == inside.right();
                    QVERIFY2(
                        !ring || qGray(page.pixel(x, y)) > 200,
                        qPrintable(
                            QStringLiteral("square %1,%2 at %3,%4").arg(r).arg(c).arg(x).arg(y)));
                    letterInk += y > inside.center().y() && dark(x, y);
                }
            }
            QVERIFY2(letterInk > 10, qPrintable(QStringLiteral("square %1,%2").arg(r).arg(c)));
        }
    }
}

// Page 1 of a mostly blocked grid: hatched squares take well under half the ink of solid
// ones, and the hatching still marks them (more ink than an open square).
void PrintLayoutTest::hatchedBlocksTakeLessInk() {
    GridModel grid;
    fillGrid(grid, 20, 17, 400);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 17; ++c)
            if ((r + c) % 3)
                grid.setText(r, c, "*");
    QList<double> shares;
    for (bool solid : {true, false}) {
        const QString path = dir_.filePath(QStringLiteral("ink%1.pdf").arg(solid));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setOutputFileName(path);
        QVERIFY(printPuzzle(
            printer, {"ZOO", {}, namedSquares(grid, 0), 12, {PrintSize::Standard, solid}, false}));
        shares << inkShare(renderPdf(path).value(0));
    }
    qInfo("ink on page 1: solid %.1f %%, hatched %.1f %%", shares[0] * 100, shares[1] * 100);
    QVERIFY(shares[1] < shares[0] / 2);
    QVERIFY(shares[1] > 0.01);
}

QTEST_MAIN(PrintLayoutTest)
#include "tst_printlayout.moc"
