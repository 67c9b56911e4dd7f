// File > Print Answer Key and File > Print Preview as the user meets them: the key's pages
// hold every letter of the puzzle, a locked list's key needs its password, and the preview
// shows the pages File > Print makes.
#include "OutputFixture.h"

#include "crosswordfiles/CrosswordFile.h"
#include "crosswordfiles/StandardCrosswordDocument.h"
#include "output/AnswerKey.h"
#include "output/PuzzleOutput.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include <algorithm>

using namespace quillory;
using namespace quillory::testing;

namespace {

// The text of one page of a PDF, as a reader's text extraction finds it.
QString pageText(const QString& pdf, int page) {
    QProcess extract;
    extract.start("pdftotext",
                  {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    extract.waitForFinished(60000);
    // Ligatures ("fl" drawn as one glyph) come out as compatibility characters.
    return QString::fromUtf8(extract.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

// The letters of a text, sorted, so that two texts can be compared whatever their order.
QString sortedLetters(const QString& text) {
    QString letters;
    for (QChar c : text)
        if (c.isLetter())
            letters += c.toUpper();
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The letters the squares of a printed grid show.
QString answerLetters(const PrintedGrid& grid) {
    QString letters;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            letters += grid.square(r, c).letter.trimmed();
    return letters;
}

// A crossword file opened and on screen, as File > Open leaves it.
bool openCrosswordFile(OutputFixture& f, const QString& name) {
    const QString path = QStringLiteral(QUILLORY_CROSSWORD_FIXTURES) + u'/' + name;
    const CrosswordFileRead read = readCrosswordFile(path);
    if (!read.ok())
        return false;
    putInDocument(f.doc, read.puzzle, path);
    f.shown.view = PuzzleView::Crossword;
    f.form.grid.setRows(read.puzzle.crossword.rows());
    f.form.grid.setCols(read.puzzle.crossword.cols());
    f.form.gridControl.show();
    return true;
}

} // namespace

class AnswerKeyTest : public QObject {
    Q_OBJECT
private slots:
    void keyPagesShowEveryLetter_data();
    void keyPagesShowEveryLetter();
    void aLockedListsKeyNeedsItsPassword();
    void aCrosswordFilesKeyIsItsSolution();
    void aCrosswordFileWithoutASolutionHasNoKey();
    void previewShowsThePrintedPages();
};

void AnswerKeyTest::keyPagesShowEveryLetter_data() {
    QTest::addColumn<bool>("crossword");
    QTest::addRow("crossword") << true;
    QTest::addRow("word search") << false;
}

void AnswerKeyTest::keyPagesShowEveryLetter() {
    QFETCH(bool, crossword);
    OutputFixture f("Animals");
    f.setList(kAntelope);
    if (crossword)
        f.views.showCrossword();
    else
        f.views.showWordSearch();
    f.dialogs.messages.clear();
    const QString pdf = f.home.filePath("key.pdf");
    f.dialogs.printChoices = {toFile(pdf)};
    f.output.onPrintAnswerKeyTriggered();
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"The answer key was printed to " + pdf + "."});
    const QString letters = answerLetters(answerSheet(f.doc, f.shown));
    QVERIFY(letters.size() >= 20);
    const QString title = "ANIMALS - Answer key";
    QString page = pageText(pdf, 1);
    QVERIFY2(page.contains(title), qPrintable(page));
    page.remove(title);
    // The head says how many words there are; the key has no lines for a name and a date.
    QVERIFY2(page.contains(QStringLiteral("6 words")), qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral("Name")));
    page.remove(QStringLiteral("6 words"));
    QCOMPARE(sortedLetters(page), sortedLetters(letters));
    // The puzzle's own pages keep their blank squares.
    if (crossword)
        QVERIFY(answerLetters(puzzleSheet(f.doc, f.shown)).isEmpty());
}

void AnswerKeyTest::aLockedListsKeyNeedsItsPassword() {
    OutputFixture f("Animals");
    f.setList(kAntelope);
    f.views.showCrossword();
    f.dialogs.messages.clear();
    int asked = 0;
    f.output.answersAllowed = [&asked] {
        ++asked;
        return false;
    };
    f.output.onPrintAnswerKeyTriggered();
    QCOMPARE(asked, 1);
    QCOMPARE(f.dialogs.printRequests, 0);
    f.output.answersAllowed = [] { return true; };
    f.output.onPrintAnswerKeyTriggered();
    QCOMPARE(f.dialogs.printRequests, 1);
}

// Headed by the file's title and byline, with every letter of its solution; a crossword
// file has no password, so none is asked.
void AnswerKeyTest::aCrosswordFilesKeyIsItsSolution() {
    OutputFixture f("Animals");
    QVERIFY(openCrosswordFile(f, "newspaper15.puz"));
    int asked = 0;
    f.output.answersAllowed = [&asked] {
        ++asked;
        return false;
    };
    const QString pdf = f.home.filePath("key.pdf");
    f.dialogs.printChoices = {toFile(pdf)};
    f.output.onPrintAnswerKeyTriggered();
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"The answer key was printed to " + pdf + "."});
    QCOMPARE(asked, 0);
    QString page = pageText(pdf, 1);
    const QStringList heading = {"Quillory Newspaper Practice - Answer key", "Ada Teacher",
                                 QString::fromUtf8("© 2026 the Quillory tests"), "74 words"};
    for (const QString& line : heading) {
        QVERIFY2(page.contains(line), qPrintable(page));
        page.remove(line);
    }
    QString solution;
    const Crossword& crossword = f.doc.puzzle.crossword;
    for (int r = 0; r < crossword.rows(); ++r)
        for (int c = 0; c < crossword.cols(); ++c)
            if (!crossword.cell({r, c}).isBlocked())
                solution += crossword.cell({r, c}).answer;
    QCOMPARE(solution.size(), 186); // the open squares of the 15 by 15 grid
    QCOMPARE(sortedLetters(page), sortedLetters(solution));
}

// A scrambled solution cannot fill a key in: the user is told why, and nothing is printed.
void AnswerKeyTest::aCrosswordFileWithoutASolutionHasNoKey() {
    OutputFixture f("Animals");
    QVERIFY(openCrosswordFile(f, "scrambled.puz"));
    f.output.onPrintAnswerKeyTriggered();
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"This crossword file gives no solution that can be read (it has none, "
                         "or only a scrambled one), so there is no answer key."});
    QCOMPARE(f.dialogs.printRequests, 0);
    // Its puzzle still prints, headed by the file's title.
    const QString pdf = f.home.filePath("puzzle.pdf");
    f.dialogs.printChoices = {toFile(pdf)};
    f.output.onPrintTriggered();
    QCOMPARE(f.dialogs.printRequests, 1);
    QVERIFY(pageText(pdf, 1).contains(outputTitle(f.doc)));
}

void AnswerKeyTest::previewShowsThePrintedPages() {
    OutputFixture f("Animals");
    f.output.onPrintPreviewTriggered();
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"There is no puzzle on screen to preview."});
    QVERIFY(f.dialogs.previews.isEmpty());
    f.setList(kAntelope);
    f.views.showCrossword();
    f.output.onPrintPreviewTriggered();
    QCOMPARE(f.dialogs.previews, QStringList{"ANIMALS"});
    const QString pdf = f.home.filePath("preview.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    f.dialogs.lastPreview(printer);
    const QString lists = pageText(pdf, 2).simplified();
    for (const QString& row : outputLists(f.doc, f.shown).acrossRows)
        QVERIFY2(lists.contains(row.simplified()), qPrintable(row));
}

QTEST_MAIN(AnswerKeyTest)
#include "tst_answerkey.moc"
