// The kept place of a puzzle on disk: what a student gets back on opening the puzzle
// again, when a place is not offered, and what becomes of a file that is not a place.
#include "PlaceFixture.h"
#include "places/PlaceFile.h"
#include "places/PlaceStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

const PlaceIdentity kPuzzle = placeIdentity(QStringLiteral("/home/student/Quillory/Pets.qyl"),
                                            "Password ...\r\nthe list\r\n");

// Half of twiceCat solved: the second CAT found, DO typed down, the cursor on O.
PlaySession& halfSolve(PlaySession& play) {
    typeAt(play, {2, 2}, Direction::Across, "CAT");
    play.check();
    typeAt(play, {0, 4}, Direction::Down, "DO");
    play.moveTo({1, 4});
    return play;
}

Place halfSolvedPlace(bool withGrid = true) {
    PlaySession play(twiceCat());
    halfSolve(play);
    return {kPuzzle, withGrid ? std::optional(keptGridOf(play.crossword())) : std::nullopt,
            play.snapshot()};
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString entriesOf(const Crossword& crossword) {
    QStringList names;
    for (const Entry& entry : crossword.entries()) {
        QStringList squares;
        for (CellPos pos : entry.cells)
            squares << QStringLiteral("%1,%2").arg(pos.row).arg(pos.col);
        names << QStringLiteral("%1 %2 %3 [%4] %5")
                     .arg(entry.number)
                     .arg(entry.direction == Direction::Across ? "across" : "down", entry.answer,
                          squares.join(' '), entry.clue);
    }
    return names.join('\n');
}

QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to) {
    Q_ASSERT(bytes.contains(from));
    return bytes.replace(from, to);
}

} // namespace

class PlaceStoreTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }
    void aHalfSolvedPuzzleComesBackAsItWasLeft_data();
    void aHalfSolvedPuzzleComesBackAsItWasLeft();
    void aChangedListStartsAfresh();
    void aPlaceFileThatIsNotAPlaceIsIgnoredAndReplaced_data();
    void aPlaceFileThatIsNotAPlaceIsIgnoredAndReplaced();
    void aPipeOrAFolderInThePlaceOfTheFileIsIgnored();
    void startAgainForgetsThePlace();
    void theFolderIsMadeForThisUserAlone_data();
    void theFolderIsMadeForThisUserAlone();

private:
    std::unique_ptr<QTemporaryDir> folder_; // afresh for each test
};

void PlaceStoreTest::aHalfSolvedPuzzleComesBackAsItWasLeft_data() {
    QTest::addColumn<bool>("withGrid");
    QTest::addRow("a list's crossword, its grid kept") << true;
    QTest::addRow("a standard crossword file, which gives its own grid") << false;
}

// The grid comes back from the place itself when it keeps one, so nothing is laid out
// again; a file's crossword is built from the file, as the session was.
void PlaceStoreTest::aHalfSolvedPuzzleComesBackAsItWasLeft() {
    QFETCH(bool, withGrid);
    const PlaceStore store(folder_->path());
    QCOMPARE(store.save(halfSolvedPlace(withGrid)), std::nullopt);
    // The answers and clues are no easier to read off the disk than in the list's file.
    const QFileInfoList kept = QDir(folder_->path()).entryInfoList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QFile file(kept[0].filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\"format\""));
    QVERIFY(!bytes.contains("CAT*D") && !bytes.contains("purrs"));

    const PlaceLookup found = store.find(kPuzzle);
    QCOMPARE(found.outcome, PlaceLookup::Outcome::Offered);
    QVERIFY(found.place->holdsProgress());
    QCOMPARE(found.place->grid.has_value(), withGrid);
    const Crossword crossword = withGrid ? crosswordOf(*found.place->grid) : twiceCat();
    QCOMPARE(entriesOf(crossword), entriesOf(twiceCat()));

    PlaySession play(crossword);
    const std::optional<QString> refused = play.restore(found.place->play);
    QVERIFY2(!refused, qPrintable(refused.value_or(QString())));
    QCOMPARE(seen(play), QStringList({"---#D", "####O", "##cat"}));
    QCOMPARE(play.foundEntries(), QVector<EntryId>({{3, Direction::Across}}));
    QCOMPARE(play.cursor(), (CellPos{1, 4}));
    QCOMPARE(play.direction(), Direction::Down);
}

void PlaceStoreTest::aChangedListStartsAfresh() {
    const PlaceStore store(folder_->path());
    QCOMPARE(store.save(halfSolvedPlace()), std::nullopt);
    const PlaceIdentity changed = placeIdentity(kPuzzle.puzzlePath, "Password ...\r\nnew list\r\n");
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Pets.qyl has changed since"));
    const PlaceLookup found = store.find(changed);
    QCOMPARE(found.outcome, PlaceLookup::Outcome::Changed);
    QVERIFY(!found.place);
}

void PlaceStoreTest::aPlaceFileThatIsNotAPlaceIsIgnoredAndReplaced_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = placeJson(halfSolvedPlace());
    QTest::addRow("cut short") << good.left(good.size() / 2) << "not JSON";
    QTest::addRow("empty") << QByteArray() << "not JSON";
    QTest::addRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "not JSON";
    QTest::addRow("too large") << QByteArray(kMaxPlaceBytes + 1, ' ') << "too large";
    QTest::addRow("another program's JSON") << QByteArray("{\"rows\": []}") << "not a place file";
    QTest::addRow("a newer format")
        << replaced(good, "\"version\": 1", "\"version\": 2") << "version 2 of the place format";
    QTest::addRow("a place of another puzzle")
        << replaced(good, "Pets.qyl", "Farm.qyl") << "it belongs to /home/student/Quillory/Farm";
    QTest::addRow("a number of half a square")
        << replaced(good, "\"number\": 3", "\"number\": 3.5") << "not a whole number";
    QTest::addRow("a grid that is not enciphered")
        << replaced(good, "\"grid\": \"", "\"grid\": \"plain") << "cannot be deciphered";
    const auto placeWith = [](auto change) {
        Place place = halfSolvedPlace();
        change(place);
        return placeJson(place);
    };
    QTest::addRow("a grid that does not spell its answer")
        << placeWith([](Place& p) { p.grid->numbering.down[0].word = "DOG"; })
        << "entry 3 of the grid is not what its squares spell";
    QTest::addRow("an entry off the grid")
        << placeWith([](Place& p) { p.grid->numbering.down[0].word = "DOTS"; })
        << "runs off the grid";
    QTest::addRow("a typed letter on a blocked square") << placeWith([](Place& p) {
        p.play.typed.append({{1, 3}, u'O'});
    }) << "typed letter 6 is not on an open square";
    QTest::addRow("play of another shape than its grid")
        << placeWith([](Place& p) { p.play.shape[0] = "#...."; })
        << "does not fit its grid: it was kept for a grid of another shape";
    QTest::addRow("a word found that the grid lacks") << placeWith([](Place& p) {
        p.play.found.append({2, Direction::Across});
    }) << "2 across is not an entry of this grid";
    QTest::addRow("a hash that is not one")
        << placeWith([](Place& p) { p.puzzle.contentHash = "0123"; }) << "not a SHA-256 hash";
    QTest::addRow("a relative puzzle path")
        << placeWith([](Place& p) { p.puzzle.puzzlePath = "Pets.qyl"; }) << "not an absolute path";
}

// A folder, a pipe or a file of any content where a place should be: the student is never
// offered it, the log says why, and the next save puts a good place in its stead.
void PlaceStoreTest::aPlaceFileThatIsNotAPlaceIsIgnoredAndReplaced() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const PlaceStore store(folder_->path());
    const QString path = store.filePathFor(kPuzzle.puzzlePath);
    writeBytes(path, bytes);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    const PlaceLookup found = store.find(kPuzzle);
    QCOMPARE(found.outcome, PlaceLookup::Outcome::Ignored);
    QVERIFY(!found.place);
    QVERIFY2(found.reason.contains(reason), qPrintable(found.reason));

    QCOMPARE(store.save(halfSolvedPlace()), std::nullopt);
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::Offered);
    QFile::remove(path);
}

// Reading a pipe would wait for a writer that never comes; a folder cannot be read at all.
void PlaceStoreTest::aPipeOrAFolderInThePlaceOfTheFileIsIgnored() {
    const PlaceStore store(folder_->path());
    const QString path = store.filePathFor(kPuzzle.puzzlePath);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not a regular file"));
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::Ignored);
    QCOMPARE(store.save(halfSolvedPlace()), std::nullopt);
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::Offered);
    QVERIFY(QFile::remove(path));

    QVERIFY(QDir().mkdir(path));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not a regular file"));
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::Ignored);
    QVERIFY(store.save(halfSolvedPlace())); // says why, and goes on
    QVERIFY(QDir().rmdir(path));
}

void PlaceStoreTest::startAgainForgetsThePlace() {
    const PlaceStore store(folder_->path());
    QCOMPARE(store.save(halfSolvedPlace()), std::nullopt);
    QCOMPARE(store.forget(kPuzzle.puzzlePath), std::nullopt);
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::NoneKept);
    QCOMPARE(store.forget(kPuzzle.puzzlePath), std::nullopt); // nothing left: nothing to say
}

void PlaceStoreTest::theFolderIsMadeForThisUserAlone_data() {
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected"); // under the test's folder
    QTest::addRow("the state folder named") << QByteArray("/state") << "/state/quillory/places";
    QTest::addRow("no state folder named") << QByteArray() << "/home/.local/state/quillory/places";
    QTest::addRow("a state folder that is not absolute")
        << QByteArray("relative/state") << "/home/.local/state/quillory/places";
}

// Every folder made on the way, the state folder itself included, is the user's alone; a
// folder the user had before is left as it was.
void PlaceStoreTest::theFolderIsMadeForThisUserAlone() {
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    const QByteArray home = qgetenv("HOME");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    const QString root = folder_->path();
    QVERIFY(QDir(root).mkpath("home"));
    qputenv("HOME", QFile::encodeName(root + "/home"));
    qputenv("XDG_STATE_HOME",
            stateHome.startsWith('/') ? QFile::encodeName(root) + stateHome : stateHome);
    const PlaceStore store; // where the program keeps places
    const std::optional<QString> saved = store.save(halfSolvedPlace());
    qputenv("HOME", home);
    qputenv("XDG_STATE_HOME", oldState);

    QCOMPARE(store.folder(), root + expected);
    QCOMPARE(saved, std::nullopt);
    QCOMPARE(store.find(kPuzzle).outcome, PlaceLookup::Outcome::Offered);
    for (QString folder = store.folder(); folder != root && folder != root + "/home";
         folder = QFileInfo(folder).path()) {
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY2((info.st_mode & 0777) == 0700, qPrintable(folder));
    }
    QVERIFY(!QFileInfo::exists("relative"));
    QDir(root + "/home").removeRecursively();
    QDir(root + "/state").removeRecursively();
}

QTEST_GUILESS_MAIN(PlaceStoreTest)
#include "tst_placestore.moc"
