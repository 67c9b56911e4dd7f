// A student's play on a crossword, driven through the session alone: what each action
// leaves in the squares and what the session tells its listeners.
#include "core/PlaySession.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillory;

namespace {

//      0 1 2 3 4 5
//   0  * C A T * D      1 Across CAT, 1 Down CAR, 2 Down DOT,
//   1  * A * * * O      3 Across ANT, 4 Across ELK
//   2  * R * A N T
//   3  * * * * * *
//   4  * * * E L K
const QStringList kPicture = {"*CAT*D", "*A***O", "*R*ANT", "******", "***ELK"};
const QStringList kWords = {"CAT", "CAR", "DOT", "ANT", "ELK"};

Crossword smallCrossword() {
    QVector<QVector<QString>> cells;
    for (const QString& row : kPicture) {
        QVector<QString> line;
        for (QChar ch : row)
            line.append(QString(ch));
        cells.append(line);
    }
    QStringList clues;
    for (const QString& word : kWords)
        clues << "clue of " + word;
    return Crossword::fromLayout(cells, numberCrossword(cells, kWords, clues));
}

// A session on the small crossword, its cursor on a square, going one way.
struct Session {
    Session(CellPos start = {0, 1}, Direction direction = Direction::Across) {
        play.moveTo(start);
        play.setDirection(direction);
    }
    void type(const QString& letters) {
        for (QChar letter : letters)
            play.type(letter);
    }
    QString typedAt(int row, int col) const {
        const PuzzleCell& cell = play.crossword().cell({row, col});
        return cell.hasTypedLetter() ? QString(cell.typed) : QString();
    }
    // "1 across" for each entry a spy saw.
    static QStringList entriesIn(const QSignalSpy& spy) {
        QStringList names;
        for (const QList<QVariant>& args : spy) {
            const Entry entry = args[0].value<Entry>();
            names << QString::number(entry.number) +
                         (entry.direction == Direction::Across ? " across" : " down");
        }
        return names;
    }

    PlaySession play{smallCrossword()};
    QSignalSpy found{&play, &PlaySession::wordFound};
    QSignalSpy wrong{&play, &PlaySession::wrongEntry};
    QSignalSpy progress{&play, &PlaySession::progressChanged};
    QSignalSpy completed{&play, &PlaySession::completed};
    QSignalSpy moved{&play, &PlaySession::cursorMoved};
    QSignalSpy edge{&play, &PlaySession::edgeReached};
};

} // namespace

class PlaySessionTest : public QObject {
    Q_OBJECT
private slots:
    void squaresAndEntriesComeFromTheLayout();
    void typingTheRightLettersAndCheckingFindsTheWord();
    void aFilledWrongEntryIsReportedAndAnUnfinishedOneIsNot();
    void theCrossingEntryIsCheckedFirst();
    void withoutAnswersCheckingSaysItIsNotAvailable();
    void aWordFoundAgainIsNotCountedTwice();
    void solvingEveryWordCompletesThePuzzle();
    void typingStepsOnAndStopsAtTheFarEdge();
    void erasing_data();
    void erasing();
    void deleting_data();
    void deleting();
    void movingAtAnEdgeIsRefused_data();
    void movingAtAnEdgeIsRefused();
    void revealTellsTheEntryOfTheNumberedSquare_data();
    void revealTellsTheEntryOfTheNumberedSquare();
};

void PlaySessionTest::squaresAndEntriesComeFromTheLayout() {
    const Crossword crossword = smallCrossword();
    QCOMPARE(crossword.rows(), 5);
    QCOMPARE(crossword.cols(), 6);
    QCOMPARE(crossword.cell({0, 0}).kind, CellKind::Blocked);
    QCOMPARE(crossword.cell({0, 1}).kind, CellKind::Numbered);
    QCOMPARE(crossword.cell({0, 1}).number, 1);
    QCOMPARE(crossword.cell({4, 3}).number, 4);
    QCOMPARE(crossword.cell({2, 5}).kind, CellKind::Letter);
    QCOMPARE(crossword.cell({2, 5}).answer, QChar(u'T'));
    QCOMPARE(crossword.wordCount(), 5);
    // The T at (2, 5) ends both ANT and DOT.
    const std::optional<Entry> ant = crossword.entryThrough({2, 5}, Direction::Across);
    const std::optional<Entry> dot = crossword.entryThrough({2, 5}, Direction::Down);
    QVERIFY(ant && dot);
    QCOMPARE(ant->number, 3);
    QCOMPARE(ant->answer, "ANT");
    QCOMPARE(ant->clue, "clue of ANT");
    QCOMPARE(ant->cells, (QVector<CellPos>{{2, 3}, {2, 4}, {2, 5}}));
    QCOMPARE(dot->number, 2);
    QCOMPARE(dot->cells, (QVector<CellPos>{{0, 5}, {1, 5}, {2, 5}}));
    QVERIFY(!crossword.entryThrough({1, 1}, Direction::Across));
    QVERIFY(!crossword.entryThrough({0, 0}, Direction::Down));
}

void PlaySessionTest::typingTheRightLettersAndCheckingFindsTheWord() {
    Session s;
    s.type("cat");
    // The cursor stepped on to the blocked square after the word; Space there checks it.
    QCOMPARE(s.play.cursor(), (CellPos{0, 4}));
    QCOMPARE(s.typedAt(0, 1) + s.typedAt(0, 2) + s.typedAt(0, 3), "CAT");
    QVERIFY(s.found.isEmpty());
    s.play.check();
    QCOMPARE(Session::entriesIn(s.found), QStringList{"1 across"});
    QCOMPARE(s.found[0][1].toBool(), true);
    QCOMPARE(s.progress.size(), 1);
    QCOMPARE(s.progress[0], (QList<QVariant>{1, 5}));
    QCOMPARE(s.play.foundCount(), 1);
    QVERIFY(s.play.crossword().cell({0, 2}).found);
    QVERIFY(!s.play.crossword().cell({1, 1}).found);
    QVERIFY(s.wrong.isEmpty());
    QVERIFY(s.completed.isEmpty());
}

void PlaySessionTest::aFilledWrongEntryIsReportedAndAnUnfinishedOneIsNot() {
    Session s;
    s.type("ca");
    s.play.check();
    QVERIFY(s.wrong.isEmpty());
    QVERIFY(s.found.isEmpty());
    s.type("b");
    s.play.check();
    QCOMPARE(Session::entriesIn(s.wrong), QStringList{"1 across"});
    QVERIFY(s.found.isEmpty());
    QVERIFY(s.progress.isEmpty());
    QCOMPARE(s.play.foundCount(), 0);
    QVERIFY(!s.play.crossword().cell({0, 1}).found);
}

void PlaySessionTest::withoutAnswersCheckingSaysItIsNotAvailable() {
    // The same grid as a crossword file without its solution gives it.
    const Crossword solved = smallCrossword();
    QVector<QVector<PuzzleCell>> cells;
    for (int r = 0; r < solved.rows(); ++r) {
        cells.append(QVector<PuzzleCell>());
        for (int c = 0; c < solved.cols(); ++c) {
            PuzzleCell cell = solved.cell({r, c});
            cell.answer = QChar();
            cells.last().append(cell);
        }
    }
    QVector<Entry> entries = solved.entries();
    for (Entry& entry : entries)
        entry.answer.clear();
    PlaySession play{Crossword(cells, entries)};
    QSignalSpy found{&play, &PlaySession::wordFound};
    QSignalSpy wrong{&play, &PlaySession::wrongEntry};
    QSignalSpy unavailable{&play, &PlaySession::checkingUnavailable};
    play.moveTo({0, 1});
    // Filled and empty, on a square of two entries: one answer for one Space, never judged.
    for (const QString& letters : {QString("CAT"), QString("XYZ"), QString()}) {
        play.moveTo({0, 1});
        for (QChar letter : letters)
            play.type(letter);
        play.moveTo({0, 1});
        play.check();
    }
    QCOMPARE(unavailable.size(), 3);
    play.checkThrough({2, 5}, Direction::Down);
    QCOMPARE(unavailable.size(), 4);
    QVERIFY(found.isEmpty());
    QVERIFY(wrong.isEmpty());
    QCOMPARE(play.foundCount(), 0);
    // A blocked square that ends no entry has nothing to check, and says nothing.
    play.moveTo({3, 0});
    play.check();
    QCOMPARE(unavailable.size(), 4);
}

void PlaySessionTest::theCrossingEntryIsCheckedFirst() {
    Session s;
    s.type("cat");
    s.play.moveTo({1, 1});
    s.play.setDirection(Direction::Down);
    s.type("ar");
    s.play.moveTo({0, 1});
    s.play.check();
    QCOMPARE(Session::entriesIn(s.found), (QStringList{"1 across", "1 down"}));
    QCOMPARE(s.play.foundCount(), 2);
}

void PlaySessionTest::aWordFoundAgainIsNotCountedTwice() {
    Session s;
    s.type("cat");
    s.play.check();
    s.play.check();
    QCOMPARE(s.found.size(), 2);
    QCOMPARE(s.found[1][1].toBool(), false);
    QCOMPARE(s.progress.size(), 1);
    QCOMPARE(s.play.foundCount(), 1);

    // A word found before the session began is found again, silently counted once.
    Session t;
    t.play.restoreFound("CAT");
    QCOMPARE(t.play.foundCount(), 1);
    QVERIFY(t.play.crossword().cell({0, 2}).found);
    t.type("cat");
    t.play.check();
    QCOMPARE(t.found.size(), 1);
    QCOMPARE(t.found[0][1].toBool(), false);
    QVERIFY(t.progress.isEmpty());
}

void PlaySessionTest::solvingEveryWordCompletesThePuzzle() {
    Session s;
    const struct {
        CellPos start;
        Direction direction;
        const char* letters;
    } words[] = {{{0, 1}, Direction::Across, "cat"},
                 {{0, 1}, Direction::Down, "car"},
                 {{0, 5}, Direction::Down, "dot"},
                 {{2, 3}, Direction::Across, "ant"},
                 {{4, 3}, Direction::Across, "elk"}};
    for (const auto& word : words) {
        QVERIFY(s.completed.isEmpty());
        s.play.moveTo(word.start);
        s.play.setDirection(word.direction);
        s.type(QString::fromLatin1(word.letters));
        s.play.moveTo(word.start);
        s.play.check();
    }
    QCOMPARE(s.completed.size(), 1);
    QVERIFY(s.play.isComplete());
    QCOMPARE(s.progress.last(), (QList<QVariant>{5, 5}));
    QVERIFY(s.wrong.isEmpty());
}

void PlaySessionTest::typingStepsOnAndStopsAtTheFarEdge() {
    Session s({4, 3});
    s.type("elk");
    // The last column: the cursor stays on the K.
    QCOMPARE(s.play.cursor(), (CellPos{4, 5}));
    QCOMPARE(s.typedAt(4, 5), "K");
    // A blocked square takes no letter.
    s.play.moveTo({3, 0});
    QSignalSpy typed(&s.play, &PlaySession::letterTyped);
    QVERIFY(!s.play.type(u'x'));
    QVERIFY(typed.isEmpty());
    QCOMPARE(s.play.cursor(), (CellPos{3, 0}));
}

void PlaySessionTest::erasing_data() {
    QTest::addColumn<CellPos>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("erased");
    QTest::addColumn<CellPos>("cursor");
    QTest::addColumn<QString>("left"); // the entry's letters afterwards

    const int across = int(Direction::Across);
    const int down = int(Direction::Down);
    QTest::addRow("the letter behind")
        << CellPos{0, 1} << across << "ca" << true << CellPos{0, 2} << "C  ";
    QTest::addRow("from the blocked square after a word")
        << CellPos{0, 1} << across << "cat" << true << CellPos{0, 3} << "CA ";
    QTest::addRow("the last letter at the far edge")
        << CellPos{4, 3} << across << "elk" << true << CellPos{4, 5} << "EL ";
    QTest::addRow("down") << CellPos{0, 5} << down << "do" << true << CellPos{1, 5} << "D  ";
    QTest::addRow("an empty numbered square behind is kept")
        << CellPos{0, 2} << across << "" << false << CellPos{0, 2} << "   ";
    QTest::addRow("nothing above the top row")
        << CellPos{0, 1} << down << "" << false << CellPos{0, 1} << "   ";
}

void PlaySessionTest::erasing() {
    QFETCH(CellPos, start);
    QFETCH(int, direction);
    QFETCH(QString, typed);
    QFETCH(bool, erased);
    QFETCH(CellPos, cursor);
    QFETCH(QString, left);
    Session s(start, Direction(direction));
    s.type(typed);
    QSignalSpy erasedSpy(&s.play, &PlaySession::letterErased);
    QCOMPARE(s.play.erase(), erased);
    QCOMPARE(erasedSpy.size(), erased ? 1 : 0);
    QCOMPARE(s.play.cursor(), cursor);
    const std::optional<Entry> entry = s.play.crossword().entryThrough(start, Direction(direction));
    QVERIFY(entry);
    QCOMPARE(s.play.crossword().typedLetters(*entry), left);
}

void PlaySessionTest::deleting_data() {
    QTest::addColumn<CellPos>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<CellPos>("at");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<CellPos>("cursor");
    QTest::addColumn<QString>("left"); // the Across entry's letters afterwards

    QTest::addRow("a letter, stepping on")
        << CellPos{0, 1} << "cat" << CellPos{0, 2} << true << CellPos{0, 3} << "C T";
    QTest::addRow("the letter on a numbered square")
        << CellPos{0, 1} << "cat" << CellPos{0, 1} << true << CellPos{0, 2} << " AT";
    QTest::addRow("an empty letter square steps on")
        << CellPos{0, 1} << "" << CellPos{0, 2} << true << CellPos{0, 3} << "   ";
    QTest::addRow("an empty numbered square is refused")
        << CellPos{0, 1} << "" << CellPos{0, 1} << false << CellPos{0, 1} << "   ";
    QTest::addRow("a blocked square is refused")
        << CellPos{0, 1} << "cat" << CellPos{0, 4} << false << CellPos{0, 4} << "CAT";
    QTest::addRow("the cursor stays at the far edge")
        << CellPos{4, 3} << "elk" << CellPos{4, 5} << true << CellPos{4, 5} << "EL ";
}

// Delete takes the letter under the cursor, not the one behind it.
void PlaySessionTest::deleting() {
    QFETCH(CellPos, start);
    QFETCH(QString, typed);
    QFETCH(CellPos, at);
    QFETCH(bool, cleared);
    QFETCH(CellPos, cursor);
    QFETCH(QString, left);
    Session s(start);
    s.type(typed);
    s.play.moveTo(at);
    QCOMPARE(s.play.clear(), cleared);
    QCOMPARE(s.play.cursor(), cursor);
    const std::optional<Entry> entry = s.play.crossword().entryThrough(start, Direction::Across);
    QVERIFY(entry);
    QCOMPARE(s.play.crossword().typedLetters(*entry), left);
}

void PlaySessionTest::movingAtAnEdgeIsRefused_data() {
    QTest::addColumn<CellPos>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<CellPos>("end");

    const int across = int(Direction::Across);
    const int down = int(Direction::Down);
    QTest::addRow("left at the first column")
        << CellPos{2, 0} << across << -1 << false << CellPos{2, 0};
    QTest::addRow("up at the top") << CellPos{0, 3} << down << -1 << false << CellPos{0, 3};
    QTest::addRow("right at the last column")
        << CellPos{2, 5} << across << 1 << false << CellPos{2, 5};
    QTest::addRow("down at the bottom") << CellPos{4, 4} << down << 1 << false << CellPos{4, 4};
    QTest::addRow("down inside") << CellPos{0, 3} << down << 1 << true << CellPos{1, 3};
    QTest::addRow("left onto a blocked square")
        << CellPos{0, 1} << across << -1 << true << CellPos{0, 0};
}

void PlaySessionTest::movingAtAnEdgeIsRefused() {
    QFETCH(CellPos, start);
    QFETCH(int, direction);
    QFETCH(int, delta);
    QFETCH(bool, moves);
    QFETCH(CellPos, end);
    // Going the other way, so that a move shows in the direction of travel.
    const Direction before = crossing(Direction(direction));
    Session s(start, before);
    s.moved.clear();
    QCOMPARE(s.play.move(Direction(direction), delta), moves);
    QCOMPARE(s.play.cursor(), end);
    QCOMPARE(s.moved.size(), moves ? 1 : 0);
    QCOMPARE(s.edge.size(), moves ? 0 : 1);
    QCOMPARE(s.play.direction(), moves ? Direction(direction) : before);
}

void PlaySessionTest::revealTellsTheEntryOfTheNumberedSquare_data() {
    QTest::addColumn<CellPos>("square");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("answer"); // empty: nothing to reveal

    QTest::addRow("1 across") << CellPos{0, 1} << int(Direction::Across) << "CAT";
    QTest::addRow("1 down") << CellPos{0, 1} << int(Direction::Down) << "CAR";
    QTest::addRow("2 has no across entry") << CellPos{0, 5} << int(Direction::Across) << "";
    QTest::addRow("a square inside a word") << CellPos{0, 2} << int(Direction::Across) << "";
    QTest::addRow("a blocked square") << CellPos{0, 0} << int(Direction::Down) << "";
}

void PlaySessionTest::revealTellsTheEntryOfTheNumberedSquare() {
    QFETCH(CellPos, square);
    QFETCH(int, direction);
    QFETCH(QString, answer);
    Session s(square, Direction(direction));
    QSignalSpy revealed(&s.play, &PlaySession::answerRevealed);
    const std::optional<Entry> entry = s.play.reveal();
    QCOMPARE(entry ? entry->answer : QString(), answer);
    QCOMPARE(revealed.size(), answer.isEmpty() ? 0 : 1);
    if (entry)
        QCOMPARE(entry->clue, "clue of " + answer);
    // Revealing types nothing and counts nothing.
    QCOMPARE(s.play.crossword().typedLetters(
                 *s.play.crossword().entryThrough({0, 1}, Direction::Across)),
             "   ");
    QCOMPARE(s.play.foundCount(), 0);
    QVERIFY(s.found.isEmpty());
}

QTEST_GUILESS_MAIN(PlaySessionTest)
#include "tst_playsession.moc"
