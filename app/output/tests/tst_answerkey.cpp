// File > Print Answer Key and File > Print Preview as the user meets them: the key's pages
// hold every letter of the puzzle, a locked list's key needs its password, and the preview
// shows the pages File > Print makes.
#include "OutputFixture.h"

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

// The letters the answer squares of the grid hold.
QString answerLetters(const GridModel& key, int firstGridCol) {
    QString letters;
    for (int r = 0; r < key.rows(); ++r)
        for (int c = firstGridCol; c < key.cols(); ++c)
            if (key.text(r, c) != "*" && key.text(r, c).back().isLetter())
                letters += key.text(r, c).back();
    return letters;
}

} // namespace

class AnswerKeyTest : public QObject {
    Q_OBJECT
private slots:
    void keyPagesShowEveryLetter_data();
    void keyPagesShowEveryLetter();
    void aLockedListsKeyNeedsItsPassword();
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
    GridModel key;
    makeAnswerGrid(f.doc, f.shown, f.form.grid, key);
    const QString letters = answerLetters(key, f.shown.firstGridCol);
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
    // The puzzle on screen keeps its blank squares.
    if (crossword)
        QVERIFY(answerLetters(f.form.grid, f.shown.firstGridCol).isEmpty());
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
    for (const QString& row : outputLists(f.doc, f.shown, f.form.grid).acrossRows)
        QVERIFY2(lists.contains(row.simplified()), qPrintable(row));
}

QTEST_MAIN(AnswerKeyTest)
#include "tst_answerkey.moc"
