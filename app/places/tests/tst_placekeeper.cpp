// The keeper writing a student's place while the puzzle is played: what is on disk after a
// few keys, at closing, after a failed write and after a crash.
#include "PlaceFixture.h"
#include "places/PlaceKeeper.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quillory;
using namespace quillory::testing;

namespace {

const PlaceIdentity kPuzzle = placeIdentity(QStringLiteral("/lists/Pets.qyl"), "the list");

// What a student reopening the puzzle would be offered: the rows as seen, or nothing.
std::optional<QStringList> offered(const PlaceStore& store, const PlaceIdentity& puzzle,
                                   const Crossword& crossword) {
    const PlaceLookup found = store.find(puzzle);
    if (!found.place)
        return std::nullopt;
    PlaySession play(crossword);
    if (play.restore(found.place->play))
        return std::nullopt;
    return seen(play);
}

int keptLetters(const PlaceStore& store) {
    const PlaceLookup found = store.find(typistPuzzle());
    return found.place ? int(found.place->play.typed.size()) : -1;
}

} // namespace

class PlaceKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }
    void keysAreKeptShortlyAfterTheyAreTyped();
    void closingKeepsThePlaceAsItStands_data();
    void closingKeepsThePlaceAsItStands();
    void aPuzzleOnlyOpenedAndClosedLeavesNoPlace();
    void aFailedWriteIsToldOnceAndLosesNothing();
    void startAgainLeavesNoPlace();
    void aKilledProgramLosesOnlyItsLastKeys();
    void aProgramKilledWhileWritingLeavesAReadablePlace();

private:
    std::unique_ptr<QTemporaryDir> folder_; // afresh for each test
};

void PlaceKeeperTest::keysAreKeptShortlyAfterTheyAreTyped() {
    const PlaceStore store(folder_->path());
    PlaySession play(twiceCat());
    PlaceKeeper keeper(play, kPuzzle, keptGridOf(play.crossword()), store);
    typeAt(play, {0, 0}, Direction::Across, "CA");
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::NoneKept); // not yet
    QTRY_COMPARE_WITH_TIMEOUT(offered(store, kPuzzle, twiceCat()),
                              QStringList({"CA-#-", "####-", "##---"}), 3000);
    play.type(u'T');
    play.check();
    QTRY_COMPARE_WITH_TIMEOUT(offered(store, kPuzzle, twiceCat()),
                              QStringList({"cat#-", "####-", "##---"}), 3000);
}

void PlaceKeeperTest::closingKeepsThePlaceAsItStands_data() {
    QTest::addColumn<bool>("told");
    QTest::addRow("told the puzzle closes") << true;
    QTest::addRow("ended without a word") << false;
}

// A change of direction alone tells no listener; closing still keeps it, and so does a
// keeper ended by a caller that never said the puzzle was closing.
void PlaceKeeperTest::closingKeepsThePlaceAsItStands() {
    QFETCH(bool, told);
    const PlaceStore store(folder_->path());
    PlaySession play(twiceCat());
    {
        PlaceKeeper keeper(play, kPuzzle, keptGridOf(play.crossword()), store, nullptr, 60'000);
        typeAt(play, {0, 4}, Direction::Down, "DO");
        play.setDirection(Direction::Across);
        if (told) {
            keeper.puzzleClosing();
            QVERIFY(keeper.waitForWrites(5000));
        }
    }
    const PlaceLookup found = store.find(kPuzzle);
    QVERIFY(found.place);
    QCOMPARE(found.place->play, play.snapshot());
    QCOMPARE(found.place->play.direction, Direction::Across);
}

void PlaceKeeperTest::aPuzzleOnlyOpenedAndClosedLeavesNoPlace() {
    const PlaceStore store(folder_->path());
    PlaySession play(twiceCat());
    PlaceKeeper keeper(play, kPuzzle, keptGridOf(play.crossword()), store, nullptr, 0);
    keeper.puzzleClosing();
    QVERIFY(keeper.waitForWrites(5000));
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::NoneKept);
}

// The places folder cannot be made while a file stands where it should be: one message,
// however many keys follow, and once the way is clear every letter reaches the disk.
void PlaceKeeperTest::aFailedWriteIsToldOnceAndLosesNothing() {
    const QString blocker = folder_->filePath("state");
    QFile(blocker).open(QIODevice::WriteOnly);
    const PlaceStore store(blocker + "/places");
    PlaySession play(twiceCat());
    PlaceKeeper keeper(play, kPuzzle, keptGridOf(play.crossword()), store, nullptr, 20);
    QSignalSpy failed(&keeper, &PlaceKeeper::writeFailed);
    typeAt(play, {0, 0}, Direction::Across, "C");
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY2(failed[0][0].toString().startsWith("Your place in /lists/Pets.qyl cannot be kept: "),
             qPrintable(failed[0][0].toString()));
    QVERIFY2(failed[0][0].toString().contains("state is not a folder"),
             qPrintable(failed[0][0].toString()));
    play.type(u'A');
    QTest::qWait(200);
    play.type(u'T');
    QVERIFY(keeper.waitForWrites(5000));
    QTest::qWait(200);
    QCOMPARE(failed.size(), 1);

    QVERIFY(QFile::remove(blocker));
    play.moveTo({0, 4});
    QTRY_COMPARE_WITH_TIMEOUT(offered(store, kPuzzle, twiceCat()),
                              QStringList({"CAT#-", "####-", "##---"}), 3000);
    QCOMPARE(failed.size(), 1);
}

// Start Again from the menu: the place goes, and the session left behind writes nothing
// back; a fresh start writes its own place from its first change.
void PlaceKeeperTest::startAgainLeavesNoPlace() {
    const PlaceStore store(folder_->path());
    {
        PlaySession play(twiceCat());
        PlaceKeeper keeper(play, kPuzzle, keptGridOf(play.crossword()), store, nullptr, 0);
        typeAt(play, {0, 0}, Direction::Across, "CA");
        QTRY_VERIFY(store.find(kPuzzle).place);
        keeper.forgetPlace();
        keeper.puzzleClosing();
        QVERIFY(keeper.waitForWrites(5000));
        QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::NoneKept);
    }
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::NoneKept);

    PlaySession fresh(twiceCat());
    PlaceKeeper keeper(fresh, kPuzzle, keptGridOf(fresh.crossword()), store, nullptr, 0);
    fresh.moveTo({0, 4});
    fresh.type(u'D');
    QTRY_COMPARE_WITH_TIMEOUT(offered(store, kPuzzle, twiceCat()),
                              QStringList({"---#D", "####-", "##---"}), 3000);
}

// kill -9 after a dozen keys, a key every 100 ms: the keys of the last moments may be
// lost, every one before them is kept, each in its square.
void PlaceKeeperTest::aKilledProgramLosesOnlyItsLastKeys() {
    const int keys = 12;
    QProcess typist;
    typist.start(QStringLiteral(QUILLORY_PLACE_TYPIST),
                 {folder_->path(), "100", QString::number(PlaceKeeper::kWriteDelayMs)});
    QVERIFY(typist.waitForStarted());
    int typed = 0;
    while (typed < keys && typist.waitForReadyRead(5000)) {
        while (typist.canReadLine())
            typed = typist.readLine().trimmed().mid(6).toInt();
    }
    typist.kill();
    QVERIFY(typist.waitForFinished());
    QVERIFY(typed >= keys);

    const PlaceStore store(folder_->path());
    const PlaceLookup found = store.find(typistPuzzle());
    QVERIFY(found.place);
    const int kept = int(found.place->play.typed.size());
    QVERIFY2(kept >= typed - 6 && kept <= typed,
             qPrintable(QStringLiteral("%1 of %2 keys kept").arg(kept).arg(typed)));
    PlaySession play(longRow());
    QVERIFY(!play.restore(found.place->play));
    QCOMPARE(seen(play).first().left(kept), kLongRow.left(kept));
}

// Writing without a pause and killed at random moments: whatever moment the kill comes,
// the place on disk is a whole one (or none yet), never a part of one.
void PlaceKeeperTest::aProgramKilledWhileWritingLeavesAReadablePlace() {
    const PlaceStore store(folder_->path());
    int readable = 0;
    for (int run = 0; run < 8; ++run) {
        QProcess typist;
        typist.start(QStringLiteral(QUILLORY_PLACE_TYPIST), {folder_->path(), "0", "0"});
        QVERIFY(typist.waitForStarted());
        QTest::qWait(QRandomGenerator::global()->bounded(50, 250));
        typist.kill();
        QVERIFY(typist.waitForFinished());
        const PlaceLookup found = store.find(typistPuzzle());
        QVERIFY2(found.outcome != PlaceLookup::Outcome::Ignored, qPrintable(found.reason));
        readable += found.place ? 1 : 0;
    }
    QVERIFY(readable > 0);
    QVERIFY(keptLetters(store) > 0);
}

QTEST_GUILESS_MAIN(PlaceKeeperTest)
#include "tst_placekeeper.moc"
