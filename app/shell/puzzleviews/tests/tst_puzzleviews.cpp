// The three puzzle views as the student meets them: what the grid, the two lists, the
// title and the menus show after each view is built from a real layout.
#include "model/CellSpeech.h"
#include "puzzle/FillerLetters.h"
#include "shell/puzzleviews/PuzzleViews.h"
#include "testing/ScriptedDialogs.h"

#include <QRegularExpression>
#include <QTest>

using namespace quillory;

namespace {

using Entries = QList<QPair<QString, QString>>;

// Words of different lengths, so that their layout is the same on every try.
const Entries kAnimals = {{"KANGAROO", "It hops"},
                          {"BEE", "It buzzes"},
                          {"PIGEON", "City bird"},
                          {"CATERPILLAR", "Becomes a butterfly"},
                          {"DEER", "Has antlers"}};
// Six words of lengths 11, 9, 8, 7, 6 and 4: no two are equal, so this list too gives one fixed
// layout. Tests on it can name exact clue numbers and count on six rows.
const Entries kAntelope = {{"CATERPILLAR", "Becomes a butterfly"},
                           {"CHAMELEON", "Changes colour"},
                           {"ANTELOPE", "Fast grazer"},
                           {"OSTRICH", "Big bird that cannot fly"},
                           {"PARROT", "Talking bird"},
                           {"DUCK", "Says quack"}};
// 101 words that one layout places in full.
const QString kHundredAndOne = QStringLiteral(
    "LTUS BLINAR TIEDR TBUIBU GACMIA UMA RNGTD TGPLNU OEURE CLMBU STLSTL LIRCAO DRTL DBE UOIRB "
    "ISPILU ULM OENNME DLRTOS EUAI NTE LUNO DERR UTTNS BNCTON LBGDI LOSUT APLLR TNL EBBR SCSNDO "
    "ALECAS BNULN ASARM NOUPT MAL USIB IRACL ONR CINPA RGB LNOI ESE PLAOR PNS LUSP NSBLU LLELUE "
    "RNS TDIEGN TRIIL OPIEE LLEA GOASUI NOR OTRP SIE TOA POPU RBL EMOION ERRMAE EOEI EDISSR ARIST "
    "LUSOER OUTADG PILAES NBPTTB NLE BRMDR DLNAIE DLIPL LUAR TPOON GCS COGRLT PLD RUI ESILOC "
    "AAROAO DULUPI MLS OTGO TRL IIAB NNDM OSNTST ITSILG LDLM UBTUAO GRDSNL UOME LSRI CDLNL EUAOR "
    "EALSIR MULDRD NLBT RGI PGENII");

struct Fixture {
    Fixture() : driver(doc, shown, form, dialogs), views(doc, shown, form, dialogs, driver, audio) {
        // A known starting pair of colours: the word search shown after a crossword is compared
        // with exactly this black on white.
        form.grid.setForeColor(Qt::black);
        form.grid.setBackColor(Qt::white);
    }

    // The list as the editor leaves it: laid out in list order, its placed words read.
    void setList(const Entries& entries) {
        // Entries are written from index 0 and wordCount then says how many of them count, so the
        // size must fit both the document's word arrays and a qint16.
        for (int i = 0; i < entries.size(); ++i) {
            doc.list.words[i] = entries[i].first;
            doc.list.clues[i] = entries[i].second;
        }
        doc.list.wordCount = static_cast<qint16>(entries.size());
        doc.editing = true;
        bool reshuffle = false;
        driver.fillGrid(reshuffle);
        // Has to follow fillGrid, since the placed words are read from the grid that call has just
        // laid out.
        driver.buildPlacedWordList();
    }

    QStringList rows(const ListControl& list) const {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.itemText(i);
        return texts;
    }
    // The visible grid, row by row.
    QStringList gridRows() const {
        QStringList lines;
        for (int r = 0; r < form.grid.rows(); ++r) {
            QString line;
            for (int c = shown.firstGridCol; c < form.grid.cols(); ++c)
                line += form.grid.text(r, c).left(1);
            lines << line;
        }
        return lines;
    }
    // The word search the document holds, as print and braille read it.
    QStringList heldRows() const {
        QStringList lines;
        for (const QString& row : doc.puzzle.wordSearch.rows)
            lines << row.mid(shown.firstGridCol);
        return lines;
    }

    // Members are built in this order, and driver and views are constructed from the ones above
    // them. Keep doc, shown, form, dialogs and audio before those two.
    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    GenerationDriver driver;
    PuzzleViews views;
};

// Makes each clue from its own word, LTUS giving "clue of LTUS", so that a list row can be matched
// to its answer. The words must be parted by exactly one space: split keeps empty parts, and a
// double space would add an empty word.
Entries wordsOnly(const QString& words) {
    Entries entries;
    for (const QString& word : words.split(u' '))
        entries.append({word, "clue of " + word});
    return entries;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// of its own: it supplies the rows with which the slot of the same name is run, once for each row.
class PuzzleViewsTest : public QObject {
    Q_OBJECT
private slots:
    void crosswordNumbersAndListsTheGrid();
    void hundredAndOneWordsNumberAndListEveryWord();
    void numberingReadsTheGridOnScreen();
    void crosswordCellsKeepTheirSizeOnEveryScreen_data();
    void crosswordCellsKeepTheirSizeOnEveryScreen();
    void wordSearchListsAndMenus_data();
    void wordSearchListsAndMenus();
    void firstWordWithoutClueDisablesTheClueViews();
    void wordSearchAfterCrosswordRestoresColoursAndLetters();
    void fillerLettersHoldAtMostTwoOfQXAndZ();
    void titleShowsTheCategoryOfTheFileOpenNow();
    void regenerateRebuildsEachView_data();
    void regenerateRebuildsEachView();
};

void PuzzleViewsTest::crosswordNumbersAndListsTheGrid() {
    Fixture f;
    f.setList(kAntelope);
    f.views.showCrossword();
    // CATERPILLAR across and CHAMELEON down start in the same cell: one number, two rows.
    QCOMPARE(f.rows(f.form.acrossList),
             (QStringList{"ACROSS", "1. ACROSS: Becomes a butterfly", "2. ACROSS: Fast grazer",
                          "4. ACROSS: Talking bird", "5. ACROSS: Says quack"}));
    QCOMPARE(f.rows(f.form.downList),
             (QStringList{"DOWN", "1. DOWN: Changes colour", "3. DOWN: Big bird that cannot fly"}));
    QCOMPARE(f.form.downList.items().item(2)->data(Qt::UserRole).toInt(), 3);
    QCOMPARE(f.form.acrossList.currentIndex(), 0);
    QCOMPARE(f.doc.puzzle.acrossDisplayAnswers,
             (QStringList{"", "CATERPILLAR", "ANTELOPE", "PARROT", "DUCK"}));
    QCOMPARE(f.doc.puzzle.downWords, (QStringList{"", "CHAMELEON", "", "OSTRICH"}));
    // Letters are blanked for the student to fill; the screen reader says so.
    const QStringList grid = f.gridRows();
    QCOMPARE(grid[0], QStringLiteral("1          "));
    QCOMPARE(spokenCellText(f.form.grid.cell(0, f.shown.firstGridCol)), QStringLiteral("1, empty"));
    QCOMPARE(spokenCellText(f.form.grid.cell(0, f.shown.firstGridCol + 1)),
             QStringLiteral("empty"));
    QCOMPARE(spokenCellText(f.form.grid.cell(1, f.shown.firstGridCol + 1)),
             QStringLiteral("blocked"));
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Untitled - Crossword - Quillory"));
    QCOMPARE(f.form.lblTitle.text(), QStringLiteral("UNTITLED"));
    QVERIFY(f.shown.isCrossword());
    QVERIFY(f.shown.anyShown());
    QCOMPARE(f.doc.puzzleKind, kCrosswordKind);
    QVERIFY(!f.form.menu.mnuViewCrossWord->isVisible());
    QVERIFY(f.form.acrossList.isVisible() && !f.form.cboWordList.isVisible());
    QVERIFY(f.form.gridControl.isVisible());
    QVERIFY(f.dialogs.messages.isEmpty());
}

// Checks numbering on a large layout by its rules rather than by a fixed result: rows agree with
// answers, no placed word is left out, and numbers rise without gaps.
void PuzzleViewsTest::hundredAndOneWordsNumberAndListEveryWord() {
    Fixture f;
    f.setList(wordsOnly(kHundredAndOne));
    // The checks below speak of every word only if the layout has placed them all, so this is
    // settled first.
    QCOMPARE(f.doc.puzzle.placedCount, 101);
    f.views.showCrossword();
    QVERIFY(f.dialogs.messages.isEmpty());
    QSet<QString> listed;
    // Row 0 is the heading and the answers hold an empty entry there, so the same index serves
    // both. A failing QCOMPARE returns from the lambda only; the test is marked as failed but
    // still goes on to the second list.
    const auto check = [&](const ListControl& list, const QStringList& answers, bool across) {
        for (int row = 1; row < list.count(); ++row) {
            const QString word = answers[row];
            listed.insert(word);
            // Cuts off the number up to the first space: "12. DOWN: clue of UMA" leaves "DOWN:
            // clue of UMA".
            QCOMPARE(list.itemText(row).section(u' ', 1),
                     (across ? "ACROSS: clue of " : "DOWN: clue of ") + word);
        }
    };
    check(f.form.acrossList, f.doc.puzzle.acrossDisplayAnswers, true);
    check(f.form.downList, f.doc.puzzle.downDisplayAnswers, false);
    // Compared as sets, because the lists are ordered by direction and number while placedWords
    // has its own order. A word missing from the lists and a listed word that was not placed both
    // fail.
    QCOMPARE(listed,
             QSet<QString>(f.doc.puzzle.placedWords.begin(), f.doc.puzzle.placedWords.end()));
    // Numbers run from 1 in reading order, one per first cell.
    int expected = 1;
    for (int r = 0; r < f.form.grid.rows(); ++r) {
        for (int c = f.shown.firstGridCol; c < f.form.grid.cols(); ++c) {
            // Blank and blocked cells do not parse as a number and are passed over, so expected
            // moves on only at a numbered cell.
            bool numeric = false;
            const int number = f.form.grid.text(r, c).toInt(&numeric);
            if (numeric)
                QCOMPARE(number, expected++);
        }
    }
    // expected has stopped one past the last number. Both word lists are indexed by clue number
    // with slot 0 unused, so size minus one is the highest number in that direction, and the
    // larger of the two is the highest in the grid. With the six animals of the first test,
    // downWords has four entries for a highest down number of 3.
    QCOMPARE(expected - 1, f.doc.puzzle.acrossWords.size() > f.doc.puzzle.downWords.size()
                               ? f.doc.puzzle.acrossWords.size() - 1
                               : f.doc.puzzle.downWords.size() - 1);
}

// The crossword lays the words out again; whatever that layout holds is what gets numbered
// and counted, not the words read from an earlier grid.
void PuzzleViewsTest::numberingReadsTheGridOnScreen() {
    Fixture f;
    f.setList(kAntelope);
    // Plants a record of one word that disagrees with the six in the list. If the view trusted it,
    // the counts below would be 1.
    f.doc.puzzle.placedWords = QStringList{"DUCK"};
    f.doc.puzzle.placedClues = QStringList{"Says quack", ""};
    f.doc.puzzle.placedCount = 1;
    f.views.showCrossword();
    QCOMPARE(f.doc.puzzle.placedCount, 6);
    // One heading is taken off each list: four across and two down.
    QCOMPARE(f.form.acrossList.count() - 1 + f.form.downList.count() - 1, 6);
    QCOMPARE(f.form.sbStatusBar.text(), QStringLiteral("0 out of 6 words"));
}

// The font grows with the screen from 28 to 36, and 2560 pixels gives the same size as 1920.
void PuzzleViewsTest::crosswordCellsKeepTheirSizeOnEveryScreen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fontSize");
    QTest::addRow("1280") << 1280 << 28;
    QTest::addRow("1920") << 1920 << 36;
    QTest::addRow("2560, as 1920") << 2560 << 36;
}

void PuzzleViewsTest::crosswordCellsKeepTheirSizeOnEveryScreen() {
    QFETCH(int, width);
    QFETCH(int, fontSize);
    Fixture f;
    // Set before the view is built, as the font size is chosen from it. The field is a qint16,
    // which holds all three widths.
    f.shown.screenWidthPx = static_cast<qint16>(width);
    f.setList(kAnimals);
    f.views.showCrossword();
    for (int r = 0; r < f.form.grid.rows(); ++r)
        QCOMPARE(f.form.grid.rowHeight(r), kCrosswordCellTwips);
    for (int c = f.shown.firstGridCol; c < f.form.grid.cols(); ++c)
        QCOMPARE(f.form.grid.colWidth(c), kCrosswordCellTwips);
    QCOMPARE(int(f.doc.puzzle.cellFontSize), fontSize);
}

void PuzzleViewsTest::wordSearchListsAndMenus_data() {
    QTest::addColumn<bool>("withClues");
    QTest::addColumn<QStringList>("wordList");
    QTest::addColumn<QStringList>("clueList");
    QTest::addColumn<QString>("title");
    QTest::addRow("with clues") << true << QStringList{"Words Found"}
                                << QStringList{"List of Clues", "Becomes a butterfly",
                                               "Has antlers",   "It hops",
                                               "It buzzes",     "City bird"}
                                << "Untitled - Word Search With Clues - Quillory";
    QTest::addRow("plain") << false << QStringList{"List of Words", "CATERPILLAR", "DEER",
                                                   "KANGAROO",      "BEE",         "PIGEON"}
                           << QStringList{"Words Found"} << "Untitled - Word Search - Quillory";
}

void PuzzleViewsTest::wordSearchListsAndMenus() {
    QFETCH(bool, withClues);
    QFETCH(QStringList, wordList);
    QFETCH(QStringList, clueList);
    QFETCH(QString, title);
    Fixture f;
    f.setList(kAnimals);
    withClues ? f.views.showWordSearchWithClues() : f.views.showWordSearch();
    QCOMPARE(f.rows(f.form.acrossList), wordList);
    QCOMPARE(f.rows(f.form.downList), clueList);
    QCOMPARE(f.form.downList.currentIndex(), 0);
    QCOMPARE(f.form.windowTitle(), title);
    QCOMPARE(f.doc.puzzleKind, withClues ? kWordSearchCluesKind : kWordSearchKind);
    QVERIFY(f.shown.anyShown());
    QVERIFY(!f.doc.editing);
    QCOMPARE(f.form.menu.mnuViewWordSearchWithClues->isVisible(), !withClues);
    QCOMPARE(f.form.menu.mnuViewWordSearch->isVisible(), withClues);
    QVERIFY(f.form.menu.mnuToolsEditList->isEnabled());
    QVERIFY(!f.form.menu.mnuFileSave->isEnabled());
    // Every cell shows a letter, large and bold.
    for (const QString& row : f.gridRows())
        QVERIFY2(QRegularExpression("^[A-Z]+$").match(row).hasMatch(), qPrintable(row));
    QCOMPARE(f.heldRows(), f.gridRows());
    const GridModel::Cell& cell = f.form.grid.cell(0, f.shown.firstGridCol);
    QVERIFY(cell.bold);
    QCOMPARE(cell.alignment, Qt::AlignCenter);
}

// Only KANGAROO, the first entry, loses its clue; the other four keep theirs. That is enough to
// grey out both views that need clues, while the plain word search still opens.
void PuzzleViewsTest::firstWordWithoutClueDisablesTheClueViews() {
    Fixture f;
    Entries entries = kAnimals;
    entries[0].second = kNoClue;
    f.setList(entries);
    f.views.showWordSearch();
    QVERIFY(f.form.menu.mnuViewCrossWord->isVisible());
    QVERIFY(!f.form.menu.mnuViewCrossWord->isEnabled());
    QVERIFY(!f.form.menu.mnuViewWordSearchWithClues->isEnabled());
}

// Regenerating the crossword colours it twice; the word search after it must still show
// dark letters on a light ground, with the letters the crossword had blanked.
void PuzzleViewsTest::wordSearchAfterCrosswordRestoresColoursAndLetters() {
    Fixture f;
    f.setList(kAnimals);
    f.views.showCrossword();
    QCOMPARE(f.form.grid.backColor(), kCrosswordBlockedColour);
    f.views.showCrossword();
    f.views.showWordSearch();
    QCOMPARE(f.form.grid.foreColor(), QColor(Qt::black));
    QCOMPARE(f.form.grid.backColor(), QColor(Qt::white));
    QVERIFY(!f.form.grid.cell(0, f.shown.firstGridCol).backColor.has_value());
    const QStringList rows = f.gridRows();
    QCOMPARE(f.heldRows(), rows);
    QString lines = rows.join(u'|');
    for (int c = 0; c < rows[0].size(); ++c) {
        lines += u'|';
        for (const QString& row : rows)
            lines += row[c];
    }
    for (const auto& [word, clue] : kAnimals)
        QVERIFY2(lines.contains(word), qPrintable(word));
    QVERIFY(!lines.contains(u' ') && !lines.contains(u'*'));
}

void PuzzleViewsTest::fillerLettersHoldAtMostTwoOfQXAndZ() {
    std::mt19937 random(7);
    for (int fill = 0; fill < 20; ++fill) {
        Puzzle puzzle;
        puzzle.gridRows = 24;
        puzzle.gridCols = 24;
        // Letters in opposite corners: the trim keeps the whole grid.
        puzzle.gridText = QStringLiteral("QQQ") + QString(24 * 24 - 4, u'*') + u'A';
        const QString all = wordSearchLetters(puzzle, 1920, random).rows.join(QString());
        QVERIFY(QRegularExpression("^[A-Z]{576}$").match(all).hasMatch());
        // Letters of placed words are not limited, only the filler.
        QVERIFY(all.count(u'Q') <= 3 + 2);
        QVERIFY(all.mid(3).count(u'Q') <= 2);
        QVERIFY(all.count(u'X') <= 2);
        QVERIFY(all.count(u'Z') <= 2);
    }
}

// Shows the same view twice with only the path changed in between. A title kept from the first
// call would still read ANIMALS. The label takes the file name without folder and extension in
// capitals, the window title keeps it as written.
void PuzzleViewsTest::titleShowsTheCategoryOfTheFileOpenNow() {
    Fixture f;
    f.setList(kAnimals);
    f.doc.puzzleFilePath = "/lists/Animals.qyl";
    f.views.showWordSearchWithClues();
    f.doc.puzzleFilePath = "/lists/Birds.qyl";
    f.views.showWordSearchWithClues();
    QCOMPARE(f.form.lblTitle.text(), QStringLiteral("BIRDS"));
    QVERIFY(f.form.lblTitle.isBold() && f.form.lblTitle.isVisible());
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Birds - Word Search With Clues - Quillory"));
}

void PuzzleViewsTest::regenerateRebuildsEachView_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("heading");
    QTest::addRow("crossword") << int(kCrosswordKind) << "ACROSS";
    QTest::addRow("word search with clues") << int(kWordSearchCluesKind) << "Words Found";
    QTest::addRow("word search") << int(kWordSearchKind) << "List of Words";
}

void PuzzleViewsTest::regenerateRebuildsEachView() {
    QFETCH(int, kind);
    QFETCH(QString, heading);
    Fixture f;
    f.setList(kAntelope);
    // The kind in the document decides which view regenerate builds. The view set on the next line
    // is word search in all three rows, so the crossword row shows that the kind wins.
    f.doc.puzzleKind = static_cast<qint16>(kind);
    f.shown.view = PuzzleView::WordSearch; // some view is on screen
    f.doc.editing = false;
    f.form.menu.mnuToolsRegenPuzzle->setEnabled(true);
    f.driver.regenerate();
    QCOMPARE(f.doc.puzzleKind, kind);
    QVERIFY(f.shown.anyShown());
    QCOMPARE(f.form.acrossList.itemText(0), heading);
    // Both headings and a row for each of the six words, whichever the view.
    QCOMPARE(f.form.acrossList.count() + f.form.downList.count(), 8);
    QVERIFY(f.form.gridControl.isVisible());
}

// The include after this line brings in the meta-object code for the class above. It is needed
// because a class with Q_OBJECT is declared in a .cpp file; without it the program does not link.
QTEST_MAIN(PuzzleViewsTest)
#include "tst_puzzleviews.moc"
