// A half-solved crossword kept and given back: what the student finds on coming back, and
// that nothing of it is announced as new.
#include "core/PlaySession.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillory;

namespace {

//      0 1 2 3 4
//   0  C A T * D      1 Across CAT, 2 Down DOT, 3 Across CAT again
//   1  * * * * O
//   2  * * C A T
const QStringList kPicture = {"CAT*D", "****O", "**CAT"};

Crossword crosswordOf(const QStringList& picture, const QStringList& words) {
    QVector<QVector<QString>> cells;
    for (const QString& row : picture) {
        QVector<QString> line;
        for (QChar ch : row)
            line.append(QString(ch));
        cells.append(line);
    }
    return Crossword::fromLayout(cells, numberCrossword(cells, words, words));
}

Crossword twiceCat() {
    return crosswordOf(kPicture, {"CAT", "DOT"});
}

void typeAt(PlaySession& play, CellPos start, Direction direction, const QString& letters) {
    play.moveTo(start);
    play.setDirection(direction);
    for (QChar letter : letters)
        play.type(letter);
}

// The grid as the student would read it: typed letters, "-" for an empty open square,
// "#" for a blocked one; a found square in lower case.
QStringList seen(const PlaySession& play) {
    QStringList rows;
    const Crossword& crossword = play.crossword();
    for (int r = 0; r < crossword.rows(); ++r) {
        QString row;
        for (int c = 0; c < crossword.cols(); ++c) {
            const PuzzleCell& cell = crossword.cell({r, c});
            const QChar shown = cell.isBlocked()        ? QChar(u'#')
                                : cell.hasTypedLetter() ? cell.typed
                                                        : QChar(u'-');
            row += cell.found ? shown.toLower() : shown;
        }
        rows << row;
    }
    return rows;
}

// Every signal that would make the student hear something.
struct Heard {
    explicit Heard(PlaySession& play)
        : typed(&play, &PlaySession::letterTyped), found(&play, &PlaySession::wordFound),
          progress(&play, &PlaySession::progressChanged), completed(&play, &PlaySession::completed),
          moved(&play, &PlaySession::cursorMoved), restored(&play, &PlaySession::restored) {}
    int announcements() const {
        return int(typed.size() + found.size() + progress.size() + completed.size() + moved.size());
    }
    QSignalSpy typed, found, progress, completed, moved, restored;
};

} // namespace

class SessionSnapshotTest : public QObject {
    Q_OBJECT
private slots:
    void aHalfSolvedPuzzleComesBackAsItWasLeft();
    void aSolvedPuzzleComesBackSolvedWithoutItsEnding();
    void aSnapshotThatDoesNotFitIsRefusedWhole_data();
    void aSnapshotThatDoesNotFitIsRefusedWhole();
};

// The second CAT is the one found: coming back, its squares are found and the first CAT's
// are not, though both spell the same word.
void SessionSnapshotTest::aHalfSolvedPuzzleComesBackAsItWasLeft() {
    PlaySession before(twiceCat());
    typeAt(before, {2, 2}, Direction::Across, "CAT");
    before.check();
    typeAt(before, {0, 4}, Direction::Down, "DA");
    before.moveTo({1, 4});
    QCOMPARE(seen(before), QStringList({"---#D", "####A", "##cat"}));

    PlaySession after(twiceCat());
    typeAt(after, {0, 0}, Direction::Across, "XY"); // what a fresh start had typed goes
    Heard heard(after);
    const std::optional<QString> refused = after.restore(before.snapshot());
    QVERIFY2(!refused, qPrintable(refused.value_or(QString())));

    QCOMPARE(seen(after), QStringList({"---#D", "####A", "##cat"}));
    QCOMPARE(after.foundEntries(), QVector<EntryId>({{3, Direction::Across}}));
    QCOMPARE(after.foundCount(), 1);
    QVERIFY(after.isFound("CAT"));
    QCOMPARE(after.cursor(), (CellPos{1, 4}));
    QCOMPARE(after.direction(), Direction::Down);
    QCOMPARE(heard.announcements(), 0);
    QCOMPARE(heard.restored.size(), 1);
    QCOMPARE(after.snapshot(), before.snapshot());
}

void SessionSnapshotTest::aSolvedPuzzleComesBackSolvedWithoutItsEnding() {
    PlaySession before(twiceCat());
    typeAt(before, {0, 0}, Direction::Across, "CAT");
    before.check();
    typeAt(before, {0, 4}, Direction::Down, "DOT");
    before.check();
    QVERIFY(before.isComplete());

    PlaySession after(twiceCat());
    Heard heard(after);
    const std::optional<QString> refused = after.restore(before.snapshot());
    QVERIFY2(!refused, qPrintable(refused.value_or(QString())));
    QVERIFY(after.isComplete());
    QCOMPARE(seen(after), QStringList({"cat#d", "####o", "##--t"}));
    QCOMPARE(heard.announcements(), 0);
}

void SessionSnapshotTest::aSnapshotThatDoesNotFitIsRefusedWhole_data() {
    QTest::addColumn<SessionSnapshot>("snapshot");
    QTest::addColumn<QString>("reason");
    PlaySession play(twiceCat());
    typeAt(play, {2, 2}, Direction::Across, "CAT");
    play.check();
    const SessionSnapshot good = play.snapshot();
    const auto with = [&good](auto change) {
        SessionSnapshot changed = good;
        change(changed);
        return changed;
    };
    const PlaySession other(crosswordOf({"CAT*D", "***OO", "**CAT"}, {"CAT", "DOT"}));
    SessionSnapshot ofAnotherGrid = other.snapshot();
    ofAnotherGrid.typed = good.typed;
    QTest::addRow("another grid") << ofAnotherGrid << "another shape";
    QTest::addRow("a letter on a blocked square") << with([](SessionSnapshot& s) {
        s.typed.append({{1, 1}, u'Q'});
    }) << "row 2, column 2, which is not a square";
    QTest::addRow("a letter off the grid") << with([](SessionSnapshot& s) {
        s.typed.append({{3, 0}, u'Q'});
    }) << "row 4, column 1, which is not a square";
    QTest::addRow("two letters in one square") << with([](SessionSnapshot& s) {
        s.typed.append({{2, 2}, u'Q'});
    }) << "two letters are kept for row 3, column 3";
    QTest::addRow("a space for a letter") << with([](SessionSnapshot& s) {
        s.typed.append({{0, 0}, u' '});
    }) << "not one a square can hold";
    QTest::addRow("a small letter") << with([](SessionSnapshot& s) {
        s.typed.append({{0, 0}, u'c'});
    }) << "not one a square can hold";
    QTest::addRow("an entry the grid lacks") << with([](SessionSnapshot& s) {
        s.found.append({3, Direction::Down});
    }) << "3 down is not an entry";
    QTest::addRow("an entry found twice") << with([](SessionSnapshot& s) {
        s.found.append({3, Direction::Across});
    }) << "3 across is kept as found twice";
    QTest::addRow("the cursor off the grid") << with([](SessionSnapshot& s) {
        s.cursor = {0, 5};
    }) << "cursor, at row 1, column 6";
}

// Nothing of a snapshot that does not fit is taken: the letters already on the grid stay.
void SessionSnapshotTest::aSnapshotThatDoesNotFitIsRefusedWhole() {
    QFETCH(SessionSnapshot, snapshot);
    QFETCH(QString, reason);
    PlaySession play(twiceCat());
    typeAt(play, {0, 0}, Direction::Across, "CA");
    Heard heard(play);

    const std::optional<QString> why = play.restore(snapshot);
    QVERIFY(why);
    QVERIFY2(why->contains(reason), qPrintable(*why));
    QCOMPARE(seen(play), QStringList({"CA-#-", "####-", "##---"}));
    QCOMPARE(play.foundCount(), 0);
    QCOMPARE(play.cursor(), (CellPos{0, 2}));
    QCOMPARE(heard.restored.size(), 0);
}

QTEST_GUILESS_MAIN(SessionSnapshotTest)
#include "tst_sessionsnapshot.moc"
