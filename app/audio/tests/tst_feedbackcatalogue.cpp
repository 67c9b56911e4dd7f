/*
 * Checks how feedback sounds are found, shuffled and queued, using a player that records calls
 * instead of an audio device. Most tests fill the file lists of a SoundRotation, trigger an
 * announcement, and compare the calls the fake player recorded and the messages the scripted
 * dialogs collected. Two tests run the folder scan on temporary directories, and two look at the
 * shuffled orders themselves. The Announcer, player and dialogs are members that init() renews
 * before each run of a test, so a test may alter them freely.
 */
#include "audio/Announcer.h"
#include "audio/FeedbackCatalogue.h"
#include "audio/SoundErrors.h"
#include "audio/SoundPaths.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace quillory;
using quillory::testing::FakeSoundPlayer;
using quillory::testing::ScriptedDialogs;

namespace {

// Numbers start at zero: the prefix "tune" with a count of 3 gives tune0.wav, tune1.wav and
// tune2.wav, and a count of 0 gives an empty list. Only names are made, no files on disk.
QStringList namesOf(const QString& prefix, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(prefix + QString::number(i) + QStringLiteral(".wav"));
    return names;
}

// Four shuffled lists holding the given numbers of files.
SoundRotation catalogue(int goodVoices, int goodSounds, int badVoices, int badSounds) {
    // The ending tunes stay empty here; a test that needs them fills endingFiles itself.
    SoundRotation sounds;
    sounds.goodNewsVoiceFiles = namesOf(QStringLiteral("praise"), goodVoices);
    sounds.goodSoundFiles = namesOf(QStringLiteral("right"), goodSounds);
    sounds.badNewsVoiceFiles = namesOf(QStringLiteral("cheer"), badVoices);
    sounds.badSoundFiles = namesOf(QStringLiteral("wrong"), badSounds);
    // Must come after the lists are filled, because each order holds one index per file of its
    // list.
    shuffleAll(sounds);
    return sounds;
}

} // namespace

class FeedbackCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadingListsEachFolderAndNamesTheMissingOnes();
    void missingFoldersAreNamedInScanOrder();
    void shufflesArePermutations_data();
    void shufflesArePermutations();
    void everyOrderComesUpAboutEquallyOften();
    void praiseFollowsTheWrapRule_data();
    void praiseFollowsTheWrapRule();
    void goodNewsQueuesSoundSpellingThenPraise_data();
    void goodNewsQueuesSoundSpellingThenPraise();
    void badNewsFollowsWhatPlaysWithoutWaiting_data();
    void badNewsFollowsWhatPlaysWithoutWaiting();
    void emptyListsPlayNothingAndRaiseNoError();
    void endingPlaysARandomTuneWithoutWaiting();
    void endingWithoutAReadyPlayerReturnsAtOnce();
    void soundErrorsAreShownUnlessPassedOver_data();
    void soundErrorsAreShownUnlessPassedOver();

private:
    // Lives as long as the test object, so folders made by one test are still there for the next.
    // A test that needs a bare root has to bring its own directory.
    QTemporaryDir root_;
    std::unique_ptr<Announcer> audio_;
    // Held here as well as by the Announcer, so the recorded calls stay readable after a test
    // takes the player away from the Announcer.
    std::shared_ptr<FakeSoundPlayer> player_;
    ScriptedDialogs dialogs_;
};

// Qt Test calls this before every test function and again before every data row, so no rotation
// position or recorded call carries over from one row to the next.
void FeedbackCatalogueTest::init() {
    // The sound folders are resolved below this root. Setting it each time also undoes the change
    // made by the test that points it at an empty directory.
    qputenv("QUILLORY_SOUND_ROOT", QFile::encodeName(root_.path()));
    player_ = std::make_shared<FakeSoundPlayer>();
    audio_ = std::make_unique<Announcer>(dialogs_);
    audio_->soundPlayer = player_;
    dialogs_ = ScriptedDialogs{};
}

// Covers the three states a folder can be in: holding files, present but empty, and missing. Only
// a missing one is reported, and the scan goes on to the folders after it.
void FeedbackCatalogueTest::loadingListsEachFolderAndNamesTheMissingOnes() {
    auto touch = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    const QString goodVoices = feedbackFolder(FeedbackFolder::GoodNewsVoices);
    touch(goodVoices + QStringLiteral("super.wav"));
    touch(goodVoices + QStringLiteral("great.wav"));
    // A subfolder beside the files must not turn up in the list.
    QDir().mkpath(goodVoices + QStringLiteral("not-a-file"));
    touch(feedbackFolder(FeedbackFolder::GoodSounds) + QStringLiteral("chime.wav"));
    // Exists but holds nothing, so its list stays empty and no message names it.
    QDir().mkpath(feedbackFolder(FeedbackFolder::BadSounds));

    SoundRotation sounds;
    loadFeedbackSounds(sounds, dialogs_);

    // The files were created in the other order, so this also pins the sorting by name.
    QCOMPARE(sounds.goodNewsVoiceFiles, (QStringList{"great.wav", "super.wav"}));
    QCOMPARE(sounds.goodSoundFiles, QStringList{"chime.wav"});
    QVERIFY(sounds.badNewsVoiceFiles.isEmpty());
    QVERIFY(sounds.badSoundFiles.isEmpty());
    QVERIFY(sounds.endingFiles.isEmpty());
    QCOMPARE(dialogs_.messageTexts(),
             (QStringList{root_.path() + "/Pellaro/ENU/Ondo/BadNews/ folder does not exist!",
                          root_.path() + "/Pellaro/Ditties/Endings/ folder does not exist!"}));
}

void FeedbackCatalogueTest::missingFoldersAreNamedInScanOrder() {
    QTemporaryDir empty;
    // With a root that has no folders at all, every folder is reported, which makes the whole scan
    // order visible in the messages.
    qputenv("QUILLORY_SOUND_ROOT", QFile::encodeName(empty.path()));
    SoundRotation sounds;
    loadFeedbackSounds(sounds, dialogs_);
    const QString root = empty.path() + "/Pellaro/";
    QCOMPARE(dialogs_.messageTexts(),
             (QStringList{root + "ENU/Ondo/GoodNews/ folder does not exist!",
                          root + "Sounds/Good/ folder does not exist!",
                          root + "ENU/Ondo/BadNews/ folder does not exist!",
                          root + "Sounds/Bad/ folder does not exist!",
                          root + "Ditties/Endings/ folder does not exist!"}));
}

void FeedbackCatalogueTest::shufflesArePermutations_data() {
    QTest::addColumn<int>("count");
    QTest::addRow("none") << 0;
    QTest::addRow("one") << 1;
    QTest::addRow("two") << 2;
    QTest::addRow("five") << 5;
    QTest::addRow("a hundred and one") << 101;
}

// Sorting an order must give 0, 1, 2 and so on up to count - 1, which proves that each file index
// occurs exactly once. The rows for no files and one file cover lists with nothing to swap.
void FeedbackCatalogueTest::shufflesArePermutations() {
    QFETCH(int, count);
    audio_->sounds = catalogue(count, count, count, count);
    SoundRotation& sounds = audio_->sounds;
    for (const auto* order : {&sounds.goodNewsVoiceOrder, &sounds.goodSoundOrder,
                              &sounds.badNewsVoiceOrder, &sounds.badSoundOrder}) {
        QVector<qint16> sorted = *order;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(sorted[i], qint16(i));
    }
}

void FeedbackCatalogueTest::everyOrderComesUpAboutEquallyOften() {
    // A fixed seed keeps the outcome repeatable from run to run.
    std::mt19937 random(20240611);
    std::map<QVector<qint16>, int> seen;
    // Enough rounds that the classic biased shuffle (a swap with any position) fails
    // whatever the seed, with room to spare for a fair one.
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i)
        ++seen[shuffledOrder(3, random)];
    QCOMPARE(int(seen.size()), 6);
    // Three files have 6 orders, so a fair shuffle gives each about 10000 of the 60000 rounds,
    // with a standard deviation near 91. The biased shuffle spreads 27 equally likely outcomes
    // over the 6 orders, 4 or 5 to each, giving about 8889 or 11111: far outside the limit of 400.
    for (const auto& [order, times] : seen)
        QVERIFY2(qAbs(times - rounds / 6) < 400, qPrintable(QString::number(times)));
}

void FeedbackCatalogueTest::praiseFollowsTheWrapRule_data() {
    QTest::addColumn<int>("list"); // 0 praise, 1 right sounds, 2 encouragement, 3 wrong sounds
    QTest::addColumn<int>("files");
    QTest::addColumn<QList<int>>("positions"); // played at each of eight turns
    const char* names[] = {"praise", "right sounds", "encouragement", "wrong sounds"};
    for (int list = 0; list < 4; ++list) {
        // A round is one turn shorter than the list: with five files the position runs from 0 to 3
        // and then returns to 0, so the entry at position 4 is not reached in that round.
        QTest::addRow("%s, five files: rounds of four", names[list])
            << list << 5 << QList<int>{0, 1, 2, 3, 0, 1, 2, 3};
        // By the same rule two files make rounds of a single turn, so the position is 0 every
        // time.
        QTest::addRow("%s, two files: a new order each time", names[list])
            << list << 2 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("%s, one file: always that file", names[list])
            << list << 1 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }
}

void FeedbackCatalogueTest::praiseFollowsTheWrapRule() {
    QFETCH(int, list);
    QFETCH(int, files);
    QFETCH(QList<int>, positions);
    // Only the list under test gets the row's number of files. The others hold one each, so every
    // announcement still queues both a sound and a voice.
    audio_->sounds = catalogue(list == 0 ? files : 1, list == 1 ? files : 1, list == 2 ? files : 1,
                               list == 3 ? files : 1);
    SoundRotation& sounds = audio_->sounds;
    // Keeps references into the live rotation rather than copies, so each turn sees the position
    // and order as the last announcement left them.
    struct Track {
        const QStringList& files;
        const QVector<qint16>& order;
        const qint16& position;
        FeedbackFolder folder;
        bool good;
        bool voice; // queued after the sound
    };
    const Track tracks[] = {
        {sounds.goodNewsVoiceFiles, sounds.goodNewsVoiceOrder, sounds.goodNewsVoicePos,
         FeedbackFolder::GoodNewsVoices, true, true},
        {sounds.goodSoundFiles, sounds.goodSoundOrder, sounds.goodSoundPos,
         FeedbackFolder::GoodSounds, true, false},
        {sounds.badNewsVoiceFiles, sounds.badNewsVoiceOrder, sounds.badNewsVoicePos,
         FeedbackFolder::BadNewsVoices, false, true},
        {sounds.badSoundFiles, sounds.badSoundOrder, sounds.badSoundPos, FeedbackFolder::BadSounds,
         false, false},
    };
    const Track& track = tracks[list];
    QSet<QString> round;
    for (int find = 0; find < positions.size(); ++find) {
        QCOMPARE(int(track.position), positions[find]);
        // Worked out before announcing, since the announcement moves the position on and may
        // replace the order.
        const QString expected =
            feedbackFolder(track.folder) + track.files[track.order[positions[find]]];
        // Drops the previous turn's calls so that first and last below refer to this announcement
        // alone.
        player_->calls.clear();
        if (track.good)
            audio_->announce(Cue::goodNews());
        else
            audio_->announce(Cue::badNews());
        const QStringList queued = player_->queuedFiles();
        QCOMPARE(track.voice ? queued.last() : queued.first(), expected);
        // Position 0 opens a new round, in which files of the round before may come up again.
        if (positions[find] == 0)
            round.clear();
        QVERIFY2(!round.contains(expected), "a phrase repeats within one round");
        round.insert(expected);
    }
    QVERIFY(dialogs_.messages.isEmpty());
}

void FeedbackCatalogueTest::goodNewsQueuesSoundSpellingThenPraise_data() {
    QTest::addColumn<bool>("crossword");
    QTest::addRow("crossword: the word is spelled between") << true;
    QTest::addRow("word search: no spelling") << false;
}

// Calls queueGoodNews() directly, because the spelling step is passed to it as a callback. An
// empty callback must simply be left out, with the praise following the sound.
void FeedbackCatalogueTest::goodNewsQueuesSoundSpellingThenPraise() {
    QFETCH(bool, crossword);
    audio_->sounds = catalogue(1, 1, 1, 1);
    SoundRotation& sounds = audio_->sounds;
    // The crossword spells the word between; the word search gives no spelling.
    queueGoodNews(
        sounds, *player_,
        crossword ? std::function<void()>([this] { player_->QueueFile(QStringLiteral("spelled")); })
                  : nullptr);

    // Lists the complete sequence, so an extra call, a missing one or an early start of the queue
    // would fail the comparison.
    QStringList expected{"QueueFile " + feedbackFolder(FeedbackFolder::GoodSounds) + "right0.wav"};
    if (crossword)
        expected.append(QStringLiteral("QueueFile spelled"));
    expected.append("QueueFile " + feedbackFolder(FeedbackFolder::GoodNewsVoices) + "praise0.wav");
    expected.append(QStringLiteral("PlayFileQueue"));
    QCOMPARE(player_->actions(), expected);
}

void FeedbackCatalogueTest::badNewsFollowsWhatPlaysWithoutWaiting_data() {
    QTest::addColumn<bool>("playing");
    QTest::addRow("queue playing: the bad news follows it") << true;
    QTest::addRow("queue idle: files never started are dropped") << false;
}

// The key that checked the word must answer at once: nothing is pumped or waited for.
void FeedbackCatalogueTest::badNewsFollowsWhatPlaysWithoutWaiting() {
    QFETCH(bool, playing);
    audio_->sounds = catalogue(1, 1, 1, 1);
    // A nonzero value makes the fake queue count as playing, and zero makes it idle.
    player_->playingFor = playing ? 3 : 0;
    audio_->announce(Cue::badNews());

    QVERIFY(!player_->calls.contains(QStringLiteral("RunWavePump")));
    QStringList expected{"QueueFile " + feedbackFolder(FeedbackFolder::BadSounds) + "wrong0.wav",
                         "QueueFile " + feedbackFolder(FeedbackFolder::BadNewsVoices) +
                             "cheer0.wav",
                         "PlayFileQueue"};
    // An idle queue is emptied first, or files queued earlier and never started would be heard
    // ahead of the bad news. A playing queue is not emptied, as that would cut off what is being
    // heard.
    if (!playing)
        expected.prepend(QStringLiteral("EmptyFileQueue"));
    QCOMPARE(player_->actions(), expected);
}

void FeedbackCatalogueTest::emptyListsPlayNothingAndRaiseNoError() {
    // Good news is left without a voice and bad news without a sound, so each announcement must
    // still queue its other half. No ending files are set, so the ending adds nothing.
    audio_->sounds = catalogue(0, 1, 1, 0);
    SoundRotation& sounds = audio_->sounds;
    audio_->announce(Cue::goodNews());
    audio_->announce(Cue::badNews());
    audio_->announce(Cue::ending());
    QCOMPARE(player_->queuedFiles(),
             (QStringList{feedbackFolder(FeedbackFolder::GoodSounds) + "right0.wav",
                          feedbackFolder(FeedbackFolder::BadNewsVoices) + "cheer0.wav"}));
    QVERIFY(dialogs_.messages.isEmpty());
    // An empty list must not move its position, which would then point past the end.
    QCOMPARE(sounds.goodNewsVoicePos, qint16(0));
    QCOMPARE(sounds.badSoundPos, qint16(0));
}

void FeedbackCatalogueTest::endingPlaysARandomTuneWithoutWaiting() {
    SoundRotation& sounds = audio_->sounds;
    sounds.endingFiles = namesOf(QStringLiteral("tune"), 3);
    QSet<QString> heard;
    // With three tunes drawn evenly, the chance that 60 draws miss one of them is below one in a
    // billion, so the check on all three does not fail by luck.
    for (int i = 0; i < 60; ++i) {
        player_->calls.clear();
        player_->playingFor = 4;
        audio_->announce(Cue::ending());
        // One call queues the tune and one starts the queue. Any waiting on the queue set as
        // playing above would show up as a further call.
        QCOMPARE(player_->calls.size(), 2);
        QCOMPARE(player_->calls.last(), QStringLiteral("PlayFileQueue"));
        heard.insert(player_->queuedFiles().first());
    }
    QCOMPARE(heard.size(), 3);
    QVERIFY(heard.contains(feedbackFolder(FeedbackFolder::Endings) + "tune2.wav"));
}

void FeedbackCatalogueTest::endingWithoutAReadyPlayerReturnsAtOnce() {
    SoundRotation& sounds = audio_->sounds;
    sounds.endingFiles = namesOf(QStringLiteral("tune"), 3);
    // Only the Announcer loses its player; player_ keeps the fake alive to show that nothing was
    // called.
    audio_->soundPlayer.reset();
    audio_->announce(Cue::ending());
    QVERIFY(player_->calls.isEmpty());
}

void FeedbackCatalogueTest::soundErrorsAreShownUnlessPassedOver_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("missing file") << int(kSoundFileNotFound) << QStringList{"no such praise"};
    // This number also has a text registered below, so an empty message list shows that the number
    // itself is what keeps the dialog away.
    QTest::addRow("the number passed over") << int(kIgnoredSoundError) << QStringList{};
}

void FeedbackCatalogueTest::soundErrorsAreShownUnlessPassedOver() {
    QFETCH(int, number);
    QFETCH(QStringList, messages);
    audio_->sounds = catalogue(1, 1, 1, 1);
    const QString voice = feedbackFolder(FeedbackFolder::GoodNewsVoices) + "praise0.wav";
    // The only praise file fails when used. The message expected is the player's text for the
    // number, not the description carried by the error.
    player_->fileFailures.insert(voice, SoundError(number, QStringLiteral("described")));
    player_->errorTexts.insert(number, QStringLiteral("no such praise"));
    audio_->announce(Cue::goodNews());
    QCOMPARE(dialogs_.messageTexts(), messages);

    // With no sound player at all the program stays silent and says nothing.
    audio_->soundPlayer.reset();
    // The row for the missing file has left a message behind, which would spoil the last check.
    dialogs_.messages.clear();
    audio_->announce(Cue::goodNews());
    audio_->announce(Cue::badNews());
    QVERIFY(dialogs_.messages.isEmpty());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(FeedbackCatalogueTest)
#include "tst_feedbackcatalogue.moc"
