// The clue lists under the crossword: letter counts, reading a row, jumping to its entry.
#include "PlayFixture.h"

#include <QTest>

namespace quillory::testing {

class ListPlayTest : public QObject {
    Q_OBJECT
private slots:
    void movingThroughAListSaysTheLetterCounts();
    void spaceReadsTheRowOrPlaysItsCount_data();
    void spaceReadsTheRowOrPlaysItsCount();
    void enterOnADownClueJumpsToItsCell();
    void enterOnTheHeadingOrInAWordSearchDoesNothing();
    void leavingAListTurnsTheCursorEchoOn();
};

void ListPlayTest::movingThroughAListSaysTheLetterCounts() {
    PlayFixture f;
    f.buildCrossword();
    f.setSelfVoicing(true);
    ListControl& across = f.form.acrossList;
    for (int row : {1, 2, 0, 3}) {
        across.setCurrentIndex(row);
        f.lists.showRowLetterCount(across);
    }
    QCOMPARE(f.speech->spoken, (QStringList{"3 letters", "3 letters", "3 letters"}));
    QCOMPARE(f.form.sbStatusBar.panels(), (QStringList{"0 out of 5 words", "3 letters"}));
    // A row chosen from outside and then given the focus (a jump from the grid) is said
    // once; leaving the list takes the count off the status bar, and coming back says it.
    f.lists.gotFocus(across);
    QCOMPARE(f.speech->spoken.size(), 3);
    f.lists.lostFocus();
    QCOMPARE(f.form.sbStatusBar.text(), "0 out of 5 words");
    f.lists.gotFocus(across);
    QCOMPARE(f.speech->spoken, (QStringList{"3 letters", "3 letters", "3 letters", "3 letters"}));
    QVERIFY(f.take().isEmpty());
    // A screen reader reads the row it lands on; a count then would cut that off, and the
    // program's voice would talk over it.
    f.audio.screenReaderReadsGrid = true;
    f.speech->spoken.clear();
    across.setCurrentIndex(2);
    f.lists.showRowLetterCount(across);
    f.lists.lostFocus();
    f.lists.gotFocus(across);
    QVERIFY(f.reader->told.isEmpty());
    QVERIFY(f.speech->spoken.isEmpty());
}

void ListPlayTest::spaceReadsTheRowOrPlaysItsCount_data() {
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<bool>("readerReadsGrid");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("told");
    QTest::addRow("self-voicing") << true << false << 1
                                  << QStringList{"1. DOWN: clue of CAR", "3 letters"}
                                  << QStringList{} << QStringList{};
    QTest::addRow("recorded") << false << false << 1 << QStringList{}
                              << QStringList{kEmpty, Nt(3), kPlay, P("letters"), kPlay}
                              << QStringList{};
    QTest::addRow("heading, self-voicing")
        << true << false << 0 << QStringList{"DOWN"} << QStringList{} << QStringList{};
    QTest::addRow("heading, recorded")
        << false << false << 0 << QStringList{}
        << QStringList{kEmpty, Nt(0), kPlay, P("letters"), kPlay} << QStringList{};
    // The row and its count in one message, and in no other voice.
    const QStringList told{"1. DOWN: clue of CAR, 3 letters"};
    QTest::addRow("screen reader beside self-voicing")
        << true << true << 1 << QStringList{} << QStringList{} << told;
    QTest::addRow("screen reader")
        << false << true << 1 << QStringList{} << QStringList{kEmpty} << told;
}

void ListPlayTest::spaceReadsTheRowOrPlaysItsCount() {
    QFETCH(bool, selfVoicing);
    QFETCH(bool, readerReadsGrid);
    QFETCH(int, row);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, told);
    PlayFixture f;
    f.buildCrossword();
    f.setSelfVoicing(selfVoicing);
    f.audio.screenReaderReadsGrid = readerReadsGrid;
    ListControl& down = f.form.downList;
    down.setCurrentIndex(row);
    QVERIFY(f.lists.keyDown(down, Qt::Key_Space, Qt::NoModifier));
    QCOMPARE(f.speech->spoken, spoken);
    QCOMPARE(f.take(), heard);
    QCOMPARE(f.reader->told, told);
}

void ListPlayTest::enterOnADownClueJumpsToItsCell() {
    PlayFixture f;
    f.buildCrossword();
    f.typedBefore(0, 5, 'D');
    f.take();
    ListControl& down = f.form.downList;
    down.setCurrentIndex(2);
    QVERIFY(f.lists.keyDown(down, Qt::Key_Return, Qt::NoModifier));
    QCOMPARE(f.form.grid.row(), 0);
    QCOMPARE(f.form.grid.col(), 5);
    QVERIFY(f.goingDown());
    QVERIFY(f.doc.play.scrollPending);
    QCOMPARE(f.dialogs.lastFocus(), "MSFlexGridQLW");
    // Placing the cursor says nothing; the grid's focus echo says the number and letter.
    QCOMPARE(f.take(), QStringList{kEmpty});
    f.grid.gotFocus();
    QCOMPARE(f.take(), (QStringList{Np(2), L("44"), kPlay}));
    f.grid.bringPendingCursorToCorner();
    QCOMPARE(f.form.grid.leftCol(), 5);
    QVERIFY(!f.doc.play.scrollPending);
    // A double-click on an Across row jumps and turns the direction Across.
    f.form.acrossList.setCurrentIndex(2);
    f.lists.jumpFromRow(f.form.acrossList);
    QCOMPARE(f.form.grid.row(), 2);
    QCOMPARE(f.form.grid.col(), 3);
    QVERIFY(!f.goingDown());
}

void ListPlayTest::enterOnTheHeadingOrInAWordSearchDoesNothing() {
    PlayFixture f;
    f.buildCrossword();
    f.form.downList.setCurrentIndex(0);
    f.lists.keyDown(f.form.downList, Qt::Key_Return, Qt::NoModifier);
    QCOMPARE(f.form.grid.col(), 1);
    f.buildWordSearch();
    f.form.acrossList.setCurrentIndex(1);
    QVERIFY(!f.lists.keyDown(f.form.acrossList, Qt::Key_Return, Qt::NoModifier));
    QVERIFY(!f.lists.keyDown(f.form.acrossList, Qt::Key_Space, Qt::NoModifier));
    QVERIFY(f.dialogs.focusRequests.isEmpty());
    QVERIFY(f.take().isEmpty());
}

void ListPlayTest::leavingAListTurnsTheCursorEchoOn() {
    PlayFixture f;
    f.buildCrossword();
    QVERIFY(!f.doc.play.echoOnEnterCell);
    f.lists.lostFocus();
    f.form.grid.setCursor(1, 1);
    QCOMPARE(f.take(), (QStringList{kEmpty, L("20"), kPlay}));
}

QObject* makeListPlayTest() {
    return new ListPlayTest;
}

} // namespace quillory::testing

#include "tst_listplay.moc"
