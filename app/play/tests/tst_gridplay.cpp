// The grid's keys and echo during play, driven through the grid's handlers with the
// recording player: what is written, where the cursor goes and what is heard, in order.
#include "PlayFixture.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace quillory::testing {

class GridPlayTest : public QObject {
    Q_OBJECT
private slots:
    void echoesEachCellForm_data();
    void echoesEachCellForm();
    void typedLettersAreWrittenSaidAndSteppedOn();
    void capitalsTypeTheSameLetters();
    void typingOnABlockedCellSaysTheSquare();
    void typingAtTheEdgeLeavesArrowsHeard();
    void anEdgeAfterALetterWaitsForIt();
    void backspace_data();
    void backspace();
    void deleteErasesTheLetterAndStepsOn();
    void arrowsAreHeardFromTheFirstFocusAndSetTheDirection();
    void edgeSoundsOncePerArrowAgainstTheVisibleEdge_data();
    void edgeSoundsOncePerArrowAgainstTheVisibleEdge();
    void edgeBeepsWithoutItsFile();
    void enterJumpsToTheClueOfTheCellsNumber();
    void doubleClicksAlternateBetweenTheEntries();
    void answerRevealOnlyOnAnUnlockedListAndARealEntry();
    void spaceChecksNothingBeforeAnyLetter();
    void selectionIsHeardInTheSecondVoice();
    void screenReaderLeavesTheCellEchoToItself_data();
    void screenReaderLeavesTheCellEchoToItself();
    void arrivingOnANumberSaysItsEntries_data();
    void arrivingOnANumberSaysItsEntries();
    void ctrlEmptiesTheQueue();
    void handlerErrorsNameTheirProcedure();
};

void GridPlayTest::echoesEachCellForm_data() {
    QTest::addColumn<bool>("crossword");
    QTest::addColumn<int>("kind"); // of the crossword's square
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("letter"); // typed, or the word search's letter
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("heard");
    const int numbered = int(CellKind::Numbered), letter = int(CellKind::Letter);
    QTest::addRow("letter") << true << letter << 0 << "A" << false << QStringList{L("41"), kPlay};
    QTest::addRow("bare number") << true << numbered << 12 << "" << false
                                 << QStringList{Nt(12), kPlay};
    QTest::addRow("number with letter")
        << true << numbered << 12 << "A" << false << QStringList{Np(12), L("41"), kPlay};
    QTest::addRow("found number with letter")
        << true << numbered << 12 << "A" << true << QStringList{Np(12), L2("41"), kPlay};
    QTest::addRow("empty cell") << true << letter << 0 << "" << false
                                << QStringList{L("20"), kPlay};
    QTest::addRow("blocked, crossword")
        << true << int(CellKind::Blocked) << 0 << "" << false << QStringList{P("out"), kPlay};
    QTest::addRow("blocked, word search")
        << false << 0 << 0 << "*" << false << QStringList{L("38s"), kPlay};
    QTest::addRow("found word's cell")
        << false << 0 << 0 << "E" << true << QStringList{L2("45"), kPlay};
}

// The focus echo says the current cell, whatever echoOnEnterCell says.
void GridPlayTest::echoesEachCellForm() {
    QFETCH(bool, crossword);
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, letter);
    QFETCH(bool, found);
    QFETCH(QStringList, heard);
    PlayFixture f;
    crossword ? f.buildCrossword() : f.buildWordSearch();
    GridModel& grid = f.form.grid;
    if (crossword) {
        PuzzleCell square;
        square.kind = CellKind(kind);
        square.number = number;
        square.typed = letter.isEmpty() ? QChar() : letter[0];
        square.found = found;
        grid.setSquare(grid.row(), grid.col(), square);
    } else {
        GridModel::Cell cell = grid.cell(grid.row(), grid.col());
        cell.text = letter;
        cell.found = found;
        grid.setCell(grid.row(), grid.col(), cell);
    }
    f.grid.gotFocus();
    QCOMPARE(f.take(), heard);
}

void GridPlayTest::typedLettersAreWrittenSaidAndSteppedOn() {
    PlayFixture f;
    f.buildCrossword();
    f.grid.gotFocus();
    f.typedBefore(0, 3, 'T'); // said after the A
    f.take();
    f.type("c");
    QCOMPARE(f.said(0, 1), "1, C");
    QCOMPARE(f.take(), (QStringList{kEmpty, Np(1), L("43"), kPlay}));
    QCOMPARE(f.form.grid.col(), 2);
    f.type("a");
    QCOMPARE(f.letterShown(0, 2), "A");
    QVERIFY(f.form.grid.cell(0, 2).bold);
    QCOMPARE(f.form.grid.cell(0, 2).fontSize, 28.0);
    // The next cell's letter waits behind the typed one: nothing is emptied between.
    QCOMPARE(f.take(), (QStringList{kEmpty, L("41"), kPlay, L("54"), kPlay}));
    QCOMPARE(f.form.grid.col(), 3);
    QVERIFY(!f.grid.context().letterJustTyped);
}

void GridPlayTest::capitalsTypeTheSameLetters() {
    PlayFixture f;
    f.buildCrossword();
    f.type("CA");
    QCOMPARE(f.said(0, 1), "1, C");
    QCOMPARE(f.letterShown(0, 2), "A");
    f.grid.typeCharacter(u'T');
    QCOMPARE(f.letterShown(0, 3), "T");
}

void GridPlayTest::typingOnABlockedCellSaysTheSquare() {
    PlayFixture f;
    f.buildCrossword();
    f.grid.gotFocus();
    f.form.grid.setCursor(1, 2);
    f.take();
    f.type("x");
    QCOMPARE(f.said(1, 2), "blocked");
    // Nothing is written, and the square says why.
    QCOMPARE(f.take(), (QStringList{kEmpty, P("out"), kPlay}));
    // The next arrow is heard behind that, and turns the direction.
    f.arrow(Qt::Key_Down);
    QCOMPARE(f.take(), (QStringList{P("out"), kPlay}));
    QVERIFY(f.goingDown());
    QVERIFY(!f.grid.context().letterJustTyped);
}

// A letter typed in the last column cannot step on: the next arrow is still a move of
// its own, heard behind the letter, and it sets the direction.
void GridPlayTest::typingAtTheEdgeLeavesArrowsHeard() {
    PlayFixture f;
    f.buildCrossword();
    f.grid.gotFocus();
    f.form.grid.setCursor(4, 5);
    f.take();
    f.type("k");
    QCOMPARE(f.letterShown(4, 5), "K");
    QCOMPARE(f.form.grid.col(), 5);
    QCOMPARE(f.take(), (QStringList{kEmpty, L("4B"), kPlay}));
    f.arrow(Qt::Key_Up);
    QCOMPARE(f.take(), (QStringList{P("out"), kPlay}));
    QVERIFY(f.goingDown());
    // At the bottom edge the same: Down then Left in the last row.
    f.form.grid.setCursor(4, 5);
    f.type("k");
    f.take();
    f.arrow(Qt::Key_Left);
    QCOMPARE(f.take(), (QStringList{L("20"), kPlay}));
    QVERIFY(!f.goingDown());
}

// An arrow pressed against the edge right after a letter there waits for the letter's
// echo (Right and Down, the ways letters step on); away from a letter it plays at once.
void GridPlayTest::anEdgeAfterALetterWaitsForIt() {
    PlayFixture f;
    QDir().mkpath(QFileInfo(promptFile("atedge")).path());
    QVERIFY(QFile(promptFile("atedge")).open(QIODevice::WriteOnly));
    f.audio.checkPhrases();
    f.buildCrossword();
    f.grid.gotFocus();
    f.form.grid.setCursor(4, 5);
    f.type("k");
    f.take();
    QVERIFY(f.grid.arrowAgainstEdge(Qt::Key_Right));
    QCOMPARE(f.take(), (QStringList{"QueueFile " + promptFile("atedge"), kPlay}));
    f.setGoingDown(true);
    f.form.grid.setCursor(4, 3);
    f.type("m");
    f.take();
    QVERIFY(f.grid.arrowAgainstEdge(Qt::Key_Down));
    QCOMPARE(f.take(), (QStringList{"QueueFile " + promptFile("atedge"), kPlay}));
    f.arrow(Qt::Key_Left);
    f.take();
    QVERIFY(f.grid.arrowAgainstEdge(Qt::Key_Down));
    QCOMPARE(f.take(), QStringList{"PlayFile " + promptFile("atedge")});
    QFile::remove(promptFile("atedge"));
}

void GridPlayTest::backspace_data() {
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("typed"); // letters typed first: "row,col,letter"
    QTest::addColumn<QPoint>("cursor");     // (col, row)
    QTest::addColumn<QPoint>("cursorAfter");
    QTest::addColumn<QStringList>("saidAfter"); // "row,col,what a screen reader says"
    QTest::addRow("down, row 0: nothing")
        << true << QStringList{} << QPoint(1, 0) << QPoint(1, 0) << QStringList{"0,1,1, empty"};
    QTest::addRow("down, above is *: up and back, nothing erased")
        << true << QStringList{"2,3,A"} << QPoint(3, 2) << QPoint(3, 2) << QStringList{"2,3,3, A"};
    QTest::addRow("onto 1 C leaves the bare number")
        << false << QStringList{"0,1,C"} << QPoint(2, 0) << QPoint(1, 0)
        << QStringList{"0,1,1, empty"};
    QTest::addRow("onto a letter leaves a blank") << false << QStringList{"0,2,A"} << QPoint(3, 0)
                                                  << QPoint(2, 0) << QStringList{"0,2,empty"};
    QTest::addRow("onto a bare number: there and back")
        << false << QStringList{} << QPoint(2, 0) << QPoint(2, 0) << QStringList{"0,1,1, empty"};
    QTest::addRow("on the * after a word: its last letter")
        << false << QStringList{"0,1,C", "0,2,A", "0,3,T"} << QPoint(4, 0) << QPoint(3, 0)
        << QStringList{"0,3,empty", "0,2,A"};
    QTest::addRow("on the * after a word, down")
        << true << QStringList{"0,5,D", "1,5,O", "2,5,T"} << QPoint(5, 3) << QPoint(5, 2)
        << QStringList{"2,5,empty", "1,5,O"};
    QTest::addRow("last column: the letter under the cursor")
        << false << QStringList{"4,3,E", "4,4,L", "4,5,K"} << QPoint(5, 4) << QPoint(5, 4)
        << QStringList{"4,5,empty", "4,4,L"};
}

void GridPlayTest::backspace() {
    QFETCH(bool, down);
    QFETCH(QStringList, typed);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, cursorAfter);
    QFETCH(QStringList, saidAfter);
    PlayFixture f;
    f.buildCrossword();
    f.setGoingDown(down);
    for (const QString& entry : typed) {
        const QStringList parts = entry.split(u',');
        f.typedBefore(parts[0].toInt(), parts[1].toInt(), parts[2][0]);
    }
    f.form.grid.setCursor(cursor.y(), cursor.x());
    f.key(Qt::Key_Backspace);
    QCOMPARE(QPoint(f.form.grid.col(), f.form.grid.row()), cursorAfter);
    for (const QString& entry : saidAfter) {
        const QStringList parts = entry.split(u',');
        QCOMPARE(f.said(parts[0].toInt(), parts[1].toInt()), parts.mid(2).join(u','));
    }
}

void GridPlayTest::deleteErasesTheLetterAndStepsOn() {
    PlayFixture f;
    f.buildCrossword();
    f.grid.gotFocus();
    f.typedBefore(0, 1, 'A');
    f.take();
    f.key(Qt::Key_Delete);
    QCOMPARE(f.said(0, 1), "1, empty");
    QCOMPARE(f.form.grid.col(), 2);
    QCOMPARE(f.take(), (QStringList{kEmpty, L("20"), kPlay}));
    // On a bare number or "*" nothing happens and the cursor stays.
    for (int col : {1, 4}) {
        f.form.grid.setCursor(0, col);
        f.take();
        f.key(Qt::Key_Delete);
        QCOMPARE(f.form.grid.col(), col);
        QVERIFY(f.take().isEmpty());
    }
    // A selection of several cells is not what Delete judges: the current cell is.
    f.typedBefore(2, 3, 'A');
    f.form.grid.setCursor(2, 3);
    f.form.grid.setSelectionCorner(2, 5);
    f.key(Qt::Key_Delete);
    QCOMPARE(f.said(2, 3), "3, empty");
}

void GridPlayTest::arrowsAreHeardFromTheFirstFocusAndSetTheDirection() {
    PlayFixture f;
    f.buildCrossword();
    QVERIFY(!f.doc.play.echoOnEnterCell);
    f.grid.gotFocus();
    QCOMPARE(f.take(), (QStringList{Nt(1), kPlay}));
    QVERIFY(f.dialogs.keyHook().active());
    f.arrow(Qt::Key_Down);
    QCOMPARE(f.take(), (QStringList{kEmpty, L("20"), kPlay}));
    QVERIFY(f.goingDown());
    f.arrow(Qt::Key_Up);
    f.arrow(Qt::Key_Right);
    QVERIFY(!f.goingDown());
    // A move by the program takes no direction from an arrow pressed before it.
    f.setGoingDown(true);
    f.form.grid.setCursor(2, 3);
    QVERIFY(f.goingDown());
    f.grid.lostFocus();
    QVERIFY(!f.dialogs.keyHook().active());
    QCOMPARE(f.take().last(), kEmpty);
}

void GridPlayTest::edgeSoundsOncePerArrowAgainstTheVisibleEdge_data() {
    QTest::addColumn<QPoint>("from"); // (col, row)
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("selected"); // a selection to the cell on the right
    QTest::addColumn<bool>("edge");
    QTest::addRow("right, last column") << QPoint(5, 2) << int(Qt::Key_Right) << false << true;
    // Column 1 is the edge, since column 0 has no width and firstGridCol is 1.
    QTest::addRow("left, first visible column")
        << QPoint(1, 2) << int(Qt::Key_Left) << false << true;
    QTest::addRow("up, row 0") << QPoint(3, 0) << int(Qt::Key_Up) << false << true;
    QTest::addRow("down, last row") << QPoint(3, 4) << int(Qt::Key_Down) << false << true;
    QTest::addRow("inside") << QPoint(3, 2) << int(Qt::Key_Left) << false << false;
    // The grid moves from the selection's moving corner, with Shift held or not.
    QTest::addRow("the moving corner of a selection at the edge")
        << QPoint(4, 2) << int(Qt::Key_Right) << true << true;
    // The cursor is in column 1 but the moving corner is in column 2, so Left still has a cell to
    // go to and no edge sounds. In the row before it the corner is in column 5 while the cursor is
    // in column 4, and Right does sound.
    QTest::addRow("the cursor of a selection at the edge")
        << QPoint(1, 2) << int(Qt::Key_Left) << true << false;
}

void GridPlayTest::edgeSoundsOncePerArrowAgainstTheVisibleEdge() {
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(bool, selected);
    QFETCH(bool, edge);
    PlayFixture f;
    QDir().mkpath(QFileInfo(promptFile("atedge")).path());
    QVERIFY(QFile(promptFile("atedge")).open(QIODevice::WriteOnly));
    f.audio.checkPhrases();
    f.buildCrossword();
    f.grid.gotFocus();
    f.form.grid.setCursor(from.y(), from.x());
    if (selected)
        f.form.grid.setSelectionCorner(from.y(), from.x() + 1);
    f.take();
    const QPoint before(f.form.grid.col(), f.form.grid.row());
    QCOMPARE(f.grid.arrowAgainstEdge(Qt::Key(key)), edge);
    const QStringList edgeSound{"PlayFile " + promptFile("atedge")};
    QCOMPARE(f.take(), edge ? edgeSound : QStringList{});
    // Its repeats while held say nothing more; with a menu open nothing plays at all.
    f.grid.arrowAgainstEdge(Qt::Key(key), true);
    f.dialogs.keyHook().setMenuOpen(true);
    f.grid.arrowAgainstEdge(Qt::Key(key));
    QVERIFY(f.take().isEmpty());
    // Only asking about the edge must leave the cursor where it was, at the edge or inside.
    QCOMPARE(QPoint(f.form.grid.col(), f.form.grid.row()), before);
    QCOMPARE(f.beeps, 0);
    QFile::remove(promptFile("atedge"));
}

void GridPlayTest::edgeBeepsWithoutItsFile() {
    PlayFixture f;
    // Removed beforehand, because a check that fails in an edge test returns before that test's
    // own removal and would leave the file here.
    QFile::remove(promptFile("atedge"));
    f.buildCrossword();
    f.grid.gotFocus();
    f.take();
    QVERIFY(f.grid.arrowAgainstEdge(Qt::Key_Up));
    // The beep goes through the audio.beep callback and not the player, so it is counted in beeps
    // and take() stays empty.
    QCOMPARE(f.beeps, 1);
    QVERIFY(f.take().isEmpty());
}

void GridPlayTest::enterJumpsToTheClueOfTheCellsNumber() {
    PlayFixture f;
    f.buildCrossword();
    f.doc.play.echoOnEnterCell = true;
    // 3 has an Across entry only: found in the Across list either way.
    f.typedBefore(2, 3, 'A');
    f.form.grid.setCursor(2, 3);
    f.setGoingDown(true);
    f.key(Qt::Key_Return);
    QCOMPARE(f.form.acrossList.currentIndex(), 2);
    QCOMPARE(f.dialogs.lastFocus(), "lstWordListDisplay");
    QVERIFY(!f.doc.play.echoOnEnterCell);
    // 1 has both: the current direction's list first.
    f.form.grid.setCursor(0, 1);
    f.key(Qt::Key_Enter);
    QCOMPARE(f.form.downList.currentIndex(), 1);
    QCOMPARE(f.dialogs.lastFocus(), "lstClueListDisplay");
    // A letter or a blank cell jumps nowhere.
    f.dialogs.focusRequests.clear();
    f.typedBefore(0, 2, 'A');
    for (int col : {2, 3}) {
        f.form.grid.setCursor(0, col);
        f.key(Qt::Key_Return);
    }
    QVERIFY(f.dialogs.focusRequests.isEmpty());
}

void GridPlayTest::doubleClicksAlternateBetweenTheEntries() {
    PlayFixture f;
    f.buildCrossword();
    auto jumps = [&f](int row, int col, int times) {
        f.form.grid.setCursor(row, col);
        QStringList lists;
        for (int i = 0; i < times; ++i) {
            f.grid.jumpToClueOfSquare();
            lists << f.dialogs.lastFocus();
        }
        return lists;
    };
    const QString across = "lstWordListDisplay", down = "lstClueListDisplay";
    QCOMPARE(jumps(0, 1, 3), (QStringList{across, down, across}));
    QCOMPARE(jumps(0, 5, 2), (QStringList{down, down}));
    QCOMPARE(jumps(4, 3, 2), (QStringList{across, across}));
    QCOMPARE(f.form.acrossList.currentIndex(), 3);
}

void GridPlayTest::answerRevealOnlyOnAnUnlockedListAndARealEntry() {
    PlayFixture f;
    f.buildCrossword();
    f.setGoingDown(true);
    f.key(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"clue of CAR CAR"});
    // Cell 4 has no Down entry, and 4 is above the highest Down number.
    f.form.grid.setCursor(4, 3);
    f.key(Qt::Key_A, Qt::AltModifier);
    f.form.grid.setCursor(0, 2);
    f.key(Qt::Key_A, Qt::AltModifier);
    f.grid.listUnlocked = [] { return false; };
    f.form.grid.setCursor(0, 1);
    f.key(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(f.dialogs.messageTexts().size(), 1);
}

void GridPlayTest::spaceChecksNothingBeforeAnyLetter() {
    PlayFixture f;
    f.buildCrossword();
    for (auto [row, col, letter] : {std::tuple{0, 1, u'C'}, {0, 2, u'A'}, {0, 3, u'R'}})
        f.typedBefore(row, col, letter);
    f.form.grid.setCursor(0, 4);
    f.take();
    f.key(Qt::Key_Space);
    QVERIFY(f.take().isEmpty());
    f.doc.play.lettersEntered = true;
    f.key(Qt::Key_Space);
    QVERIFY(f.take().contains(Feedback(FeedbackFolder::BadSounds, "wrong.wav")));
}

void GridPlayTest::selectionIsHeardInTheSecondVoice() {
    PlayFixture f;
    f.buildWordSearch();
    f.grid.gotFocus();
    f.take();
    f.form.grid.setCursor(0, 0);
    QCOMPARE(f.take(), (QStringList{kEmpty, L("43"), kPlay}));
    f.grid.keyDown(Qt::Key_Shift, Qt::ShiftModifier);
    f.arrow(Qt::Key_Right, Qt::ShiftModifier);
    f.arrow(Qt::Key_Right, Qt::ShiftModifier);
    // Each step of the selection empties the queue and says the letter at its moving corner, A and
    // then T.
    QCOMPARE(f.take(), (QStringList{kEmpty, L2("41"), kPlay, kEmpty, L2("54"), kPlay}));
    QCOMPARE(f.form.grid.clipboardText(), "C\tA\tT");
    // Letting go of Shift ends the second voice: the X below the C is heard in the first.
    f.grid.keyUp(Qt::Key_Shift);
    f.arrow(Qt::Key_Down);
    QCOMPARE(f.take(), (QStringList{kEmpty, L("58"), kPlay}));
}

void GridPlayTest::screenReaderLeavesTheCellEchoToItself_data() {
    QTest::addColumn<bool>("listening");
    QTest::addRow("the screen reader listens") << true;
    QTest::addRow("no screen reader listens") << false;
}

void GridPlayTest::screenReaderLeavesTheCellEchoToItself() {
    QFETCH(bool, listening);
    PlayFixture f;
    f.buildCrossword();
    f.audio.screenReaderReadsGrid = true;
    f.reader->isListening = listening;
    f.grid.gotFocus();
    f.arrow(Qt::Key_Right);
    f.form.grid.setCursor(0, 1);
    f.take();
    f.type("cat");
    QCOMPARE(f.take(), (QStringList{kEmpty, kEmpty, kEmpty}));
    // Feedback still plays; the word found and the count are the screen reader's words,
    // or, with no screen reader to say them, the word is spelled in the feedback.
    f.key(Qt::Key_Space);
    const QStringList heard = f.take();
    const QString right = Feedback(FeedbackFolder::GoodSounds, "right.wav");
    const QString praise = Feedback(FeedbackFolder::GoodNewsVoices, "welldone.wav");
    if (listening) {
        QCOMPARE(heard, (QStringList{right, praise, kPlay}));
        QCOMPARE(f.reader->told, (QStringList{"CAT, found", "1 out of 5 words"}));
    } else {
        QCOMPARE(heard.mid(0, 5), (QStringList{right, L("43"), L("41"), L("54"), praise}));
        QVERIFY(f.reader->told.isEmpty());
    }
}

void GridPlayTest::arrivingOnANumberSaysItsEntries_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("readerReadsGrid");
    QTest::addColumn<QStringList>("spoken");
    QTest::addRow("a number of two entries")
        << 1 << 1 << false << QStringList{"1 across, 3 letters, 1 down, 3 letters"};
    QTest::addRow("a number of one entry") << 1 << 5 << false << QStringList{"2 down, 3 letters"};
    QTest::addRow("a letter square") << 3 << 4 << false << QStringList{};
    // The screen reader has the entries in the square's name: said here too, they would be
    // heard twice.
    QTest::addRow("the screen reader reads the grid") << 1 << 1 << true << QStringList{};
}

// An arrow up onto a square says the entries it starts, in words, once: the square's
// echo is the recorded number, and moving on says nothing more.
void GridPlayTest::arrivingOnANumberSaysItsEntries() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, readerReadsGrid);
    QFETCH(QStringList, spoken);
    PlayFixture f;
    f.buildCrossword();
    f.setSelfVoicing(true);
    f.audio.screenReaderReadsGrid = readerReadsGrid;
    f.form.grid.setCursor(row, col);
    f.grid.gotFocus();
    f.speech->spoken.clear();
    f.arrow(Qt::Key_Up);
    QCOMPARE(f.speech->spoken, spoken);
    QVERIFY(f.reader->told.isEmpty());
    f.arrow(Qt::Key_Down);
    QCOMPARE(f.speech->spoken, spoken);
}

void GridPlayTest::ctrlEmptiesTheQueue() {
    PlayFixture f;
    f.buildCrossword();
    f.grid.hush();
    QCOMPARE(f.take(), QStringList{kEmpty});
}

void GridPlayTest::handlerErrorsNameTheirProcedure() {
    PlayFixture f;
    f.buildCrossword();
    // Alt+A asks listUnlocked, so the error starts deep inside key-down. It must end as a message
    // with its number and text and not leave the handler.
    f.grid.listUnlocked = []() -> bool {
        throw RuntimeError(20001, "You have entered the wrong encryption string");
    };
    f.key(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"Error 20001 (You have entered the wrong encryption string) in "
                         "procedure MSFlexGridQLW_keydown of Form frmQuillory"});
}

// The test object has no parent, so it belongs to the caller.
QObject* makeGridPlayTest() {
    return new GridPlayTest;
}

} // namespace quillory::testing

#include "tst_gridplay.moc"
