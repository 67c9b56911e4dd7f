// Checking words and counting progress: what is counted, shown and heard, in order.
#include "PlayFixture.h"

#include "audio/SdlSoundPlayer.h"
#include "audio/testing/WaveWriter.h"
#include "play/Progress.h"
#include "play/WordMatching.h"

#include <QDir>
#include <QPoint>
#include <QTemporaryDir>
#include <QTest>

namespace quillory::testing {
namespace {

QStringList goodNews(const QStringList& spelled = {}) {
    return QStringList{Feedback(FeedbackFolder::GoodSounds, "right.wav")} + spelled +
           QStringList{Feedback(FeedbackFolder::GoodNewsVoices, "welldone.wav"), kPlay};
}

QStringList badNews() {
    return {kEmpty, Feedback(FeedbackFolder::BadSounds, "wrong.wav"),
            Feedback(FeedbackFolder::BadNewsVoices, "tryagain.wav"), kPlay};
}

QStringList statusLine(int found, int total) {
    return {Np(found), P("OutOf"), Np(total), P("words"), kPlay};
}

// The real player, with the calls that decide what is heard noted as the fake notes them.
class RecordingSdlPlayer : public SoundPlayer {
public:
    QStringList calls;
    SdlSoundPlayer real;

    void InitTransport() override { real.InitTransport(); }
    void QueueFile(const QString& path, qint16 flags) override {
        calls.append(QStringLiteral("QueueFile ") + path);
        real.QueueFile(path, flags);
    }
    void PlayFileQueue() override {
        calls.append(kPlay);
        real.PlayFileQueue();
    }
    void EmptyFileQueue() override {
        calls.append(kEmpty);
        real.EmptyFileQueue();
    }
    bool PlayingQueue() override { return real.PlayingQueue(); }
    void pumpSoundQueue() override { real.pumpSoundQueue(); }
    void PlayFile(const QString& path, qint16 flags) override { real.PlayFile(path, flags); }
    QString ErrorString(qint16 kind, qint32 number) override {
        return real.ErrorString(kind, number);
    }
};

// A private sound root and program folder, for files written as short clicks but for
// `longOne`, which lasts `seconds`.
class SoundFolder {
public:
    SoundFolder() {
        qputenv("QUILLORY_SOUND_ROOT", QFile::encodeName(dir_.path()));
        qputenv("QUILLORY_DATA_DIR", QFile::encodeName(dir_.path()));
    }
    ~SoundFolder() {
        qunsetenv("QUILLORY_SOUND_ROOT");
        qunsetenv("QUILLORY_DATA_DIR");
    }
    void write(const QStringList& queued, const QString& longOne, int seconds) {
        for (QString file : queued) {
            file.remove(QStringLiteral("QueueFile "));
            QDir().mkpath(QFileInfo(file).path());
            const int frames = file == longOne ? seconds * 48000 : 480;
            writeWave(file, std::vector<qint16>(size_t(frames) * 2, 1000), 48000, 2);
        }
    }

private:
    QTemporaryDir dir_;
};

} // namespace

class WordMatchingTest : public QObject {
    Q_OBJECT
private slots:
    void aTypedEntryIsCountedAndPraised();
    void anEntryNotFilledInIsSilent();
    void aWrongEntryIsAnsweredEvenWithFeedbackOff_data();
    void aWrongEntryIsAnsweredEvenWithFeedbackOff();
    void aRepeatFindIsPraisedAndNotCounted();
    void lettersWrittenOutsideTheKeysAreChecked();
    void onlyEntriesThroughTheSquareAreChecked();
    void crossingEntriesAreCheckedFirst();
    void noEntryAndTheEdgesAreQuiet();
    void wordSearchSelectionsAreFoundEitherWayRound();
    void wordSearchRepeatsAndMisses();
    void wordSearchWithFeedbackOffStillCountsAndShows();
    void theLastWordIsAnnouncedInOrder();
    void keysAnswerWhileTheEndingPlays();
    void readStatusLineOnF6_data();
    void readStatusLineOnF6();
    void aScreenReaderIsToldWhatSpaceFound_data();
    void aScreenReaderIsToldWhatSpaceFound();
    void progressIsAnnouncedAfterABuild();
    void regenerateAsksOnlyWhenWorkWouldBeLost();
};

void WordMatchingTest::aTypedEntryIsCountedAndPraised() {
    PlayFixture f;
    f.buildCrossword();
    f.type("cat");
    QCOMPARE(f.form.grid.col(), 4);
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.foundCount(), 1);
    QCOMPARE(f.form.sbStatusBar.panels().value(0), "1 out of 5 words");
    QCOMPARE(f.take(), goodNews({L("43"), L("41"), L("54")}) + statusLine(1, 5));
    QVERIFY(!f.doc.play.letterTyped);
    // The entry shows as found, its squares alone: CAR, crossing at the C, is not.
    for (int col : {1, 2, 3})
        QVERIFY(f.form.grid.cell(0, col).found);
    QVERIFY(!f.form.grid.cell(1, 1).found);
    // Its letters are heard in the second voice from now on.
    f.grid.gotFocus();
    f.take();
    f.form.grid.setCursor(0, 2);
    QCOMPARE(f.take().mid(1), (QStringList{L2("41"), kPlay}));
}

void WordMatchingTest::anEntryNotFilledInIsSilent() {
    PlayFixture f;
    f.buildCrossword();
    f.type("ca");
    f.take();
    f.key(Qt::Key_Space);
    QVERIFY(f.take().isEmpty());
    QCOMPARE(f.foundCount(), 0);
}

void WordMatchingTest::aWrongEntryIsAnsweredEvenWithFeedbackOff_data() {
    QTest::addColumn<bool>("feedback");
    QTest::addRow("feedback on") << true;
    QTest::addRow("feedback off") << false;
}

void WordMatchingTest::aWrongEntryIsAnsweredEvenWithFeedbackOff() {
    QFETCH(bool, feedback);
    PlayFixture f;
    f.buildCrossword();
    f.setFeedback(feedback);
    f.type("car");
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.take(), badNews());
    QCOMPARE(f.foundCount(), 0);
}

void WordMatchingTest::aRepeatFindIsPraisedAndNotCounted() {
    PlayFixture f;
    f.buildCrossword();
    f.type("cat");
    f.key(Qt::Key_Space);
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.take(), goodNews({L("43"), L("41"), L("54")}));
    QCOMPARE(f.foundCount(), 1);
    QCOMPARE(f.form.sbStatusBar.panels().value(0), "1 out of 5 words");
}

// The program can write into the squares too (a game put back, a test of the answers):
// Space checks what the squares show now, not what the keys typed.
void WordMatchingTest::lettersWrittenOutsideTheKeysAreChecked() {
    PlayFixture f;
    f.buildCrossword();
    f.type("car");
    f.typedBefore(0, 3, 'T');
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.foundCount(), 1);
    QCOMPARE(f.take(), goodNews({L("43"), L("41"), L("54")}) + statusLine(1, 5));
}

// Space on a square of DOG alone, going Across: CAT, further along the row beyond a
// blocked square, is not the student's entry there, however it is filled.
//      0 1 2 3 4 5
//   0  * * * * * D      1 Down DOG, 2 Across CAT
//   1  * C A T * O
//   2  * * * * * G
void WordMatchingTest::onlyEntriesThroughTheSquareAreChecked() {
    PlayFixture f;
    f.buildCrossword({"*****D", "*CAT*O", "*****G"}, {"DOG", "CAT"});
    f.form.grid.setCursor(1, 1);
    f.type("car");
    f.form.grid.setCursor(1, 5);
    f.take();
    f.key(Qt::Key_Space);
    QVERIFY(f.take().isEmpty());
    // Down, the same square is DOG's, and DOG filled in is found.
    f.setGoingDown(true);
    f.form.grid.setCursor(0, 5);
    f.type("dog");
    f.form.grid.setCursor(1, 5);
    f.take();
    f.key(Qt::Key_Space);
    QVERIFY(f.doc.crosswordPlay.session()->isFound("DOG"));
}

// Space on the last letter of ANT, below the O of DOT: the Down entry is checked first.
// And, direction Across on DOT's first cell, the Down entry through the cell below.
void WordMatchingTest::crossingEntriesAreCheckedFirst() {
    PlayFixture f;
    f.buildCrossword();
    f.typedBefore(0, 5, 'D');
    f.typedBefore(1, 5, 'O');
    f.form.grid.setCursor(2, 3);
    f.type("ant");
    QCOMPARE(f.form.grid.col(), 5);
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.take(), goodNews({L("44"), L("4F"), L("54")}) + statusLine(1, 5) +
                           goodNews({L("41"), L("4E"), L("54")}) + statusLine(2, 5));

    PlayFixture g;
    g.buildCrossword();
    g.doc.play.lettersEntered = true;
    for (auto [row, letter] : {std::pair{0, u'D'}, {1, u'O'}, {2, u'T'}})
        g.typedBefore(row, 5, letter);
    g.form.grid.setCursor(0, 5);
    g.take();
    g.key(Qt::Key_Space);
    QVERIFY(g.doc.crosswordPlay.session()->isFound("DOT"));
    QCOMPARE(g.foundCount(), 1);
}

// Numbers without an entry in the direction, and walks that reach row 0 or the first
// visible column: nothing is said, no error is shown.
void WordMatchingTest::noEntryAndTheEdgesAreQuiet() {
    PlayFixture f;
    f.buildCrossword();
    f.doc.play.lettersEntered = true;
    f.setGoingDown(true);
    f.typedBefore(4, 3, 'E');
    f.form.grid.setCursor(4, 3);
    f.key(Qt::Key_Space);
    f.setGoingDown(false);
    f.typedBefore(0, 2, 'A');
    f.form.grid.setCursor(1, 2);
    f.take();
    f.key(Qt::Key_Space);
    checkWordThrough(f.grid.context(), {1, 1}, Direction::Across);
    checkWordThrough(f.grid.context(), {0, 2}, Direction::Down);
    QVERIFY(f.take().isEmpty());
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.foundCount(), 0);
}

void WordMatchingTest::wordSearchSelectionsAreFoundEitherWayRound() {
    PlayFixture f;
    f.buildWordSearch();
    f.form.grid.setCursor(0, 2);
    f.form.grid.setSelectionCorner(0, 0);
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.foundCount(), 1);
    QCOMPARE(f.form.downList.itemText(1), "CAT");
    QCOMPARE(f.form.sbStatusBar.text(), "1 out of 4 words");
    QCOMPARE(f.take(), goodNews() + statusLine(1, 4));
    for (int c = 0; c < 3; ++c)
        QCOMPARE(f.form.grid.cell(0, c).backColor, std::optional<QColor>(kFoundGreen));
    QVERIFY(!f.form.grid.cell(1, 0).backColor);
    QCOMPARE(f.form.grid.selectedForeColor(), kFoundGreen);
    // Down, in the word search with clues: its found list is the word list.
    PlayFixture g;
    g.buildWordSearch(true);
    g.form.grid.setCursor(0, 2);
    g.form.grid.setSelectionCorner(2, 2);
    g.key(Qt::Key_Space);
    QCOMPARE(g.form.acrossList.itemText(1), "TOE");
    // A found word's cell is said in the second voice.
    g.take();
    g.grid.gotFocus();
    QCOMPARE(g.take(), (QStringList{L2("54"), kPlay}));
}

void WordMatchingTest::wordSearchRepeatsAndMisses() {
    PlayFixture f;
    f.buildWordSearch();
    f.form.grid.setCursor(1, 1);
    f.form.grid.setSelectionCorner(1, 3);
    f.key(Qt::Key_Space);
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.take(), goodNews());
    QCOMPARE(f.foundCount(), 1);
    QCOMPARE(f.form.downList.count(), 2);
    // Not a word: the bad news, and the selection turns red again.
    f.form.grid.setCursor(1, 0);
    f.form.grid.setSelectionCorner(1, 2);
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.take(), badNews());
    QCOMPARE(f.form.grid.selectedForeColor(), kSelectionRed);
    f.setFeedback(false);
    f.key(Qt::Key_Space);
    QVERIFY(f.take().isEmpty());
    // One cell is never checked.
    f.setFeedback(true);
    f.form.grid.setCursor(0, 0);
    f.take();
    f.key(Qt::Key_Space);
    QVERIFY(f.take().isEmpty());
}

void WordMatchingTest::wordSearchWithFeedbackOffStillCountsAndShows() {
    PlayFixture f;
    f.buildWordSearch();
    f.setFeedback(false);
    f.form.grid.setCursor(2, 0);
    f.form.grid.setSelectionCorner(2, 2);
    f.take();
    f.key(Qt::Key_Space);
    QVERIFY(f.take().isEmpty());
    QCOMPARE(f.foundCount(), 1);
    QCOMPARE(f.form.downList.itemText(1), "BEE");
    QCOMPARE(f.form.sbStatusBar.text(), "1 out of 4 words");
}

// Good news and status line, the tune to its end, then the congratulation with the counts
// out of the placed words (never the layout's count).
void WordMatchingTest::theLastWordIsAnnouncedInOrder() {
    PlayFixture f;
    f.buildWordSearch();
    f.doc.puzzle.generatedWordCount = 5;
    f.doc.play.foundWords[0] = "CAT";
    f.doc.play.foundWords[1] = "DOG";
    f.doc.play.foundWords[2] = "BEE";
    f.doc.play.foundCount = 3;
    f.player->playingFor = 2;
    f.form.grid.setCursor(0, 2);
    f.form.grid.setSelectionCorner(2, 2);
    f.take();
    f.key(Qt::Key_Space);
    const QStringList completion{Feedback(FeedbackFolder::Endings, "tune.wav"),
                                 kPlay,
                                 P("congrats"),
                                 P("YouGot"),
                                 Np(4),
                                 P("OutOf"),
                                 Np(4),
                                 P("words"),
                                 kPlay};
    QCOMPARE(f.take(), goodNews() + statusLine(4, 4) + completion);
    QVERIFY(f.doc.play.puzzleComplete);
    // Space replays it once the puzzle is complete.
    f.form.grid.setCursor(0, 0);
    f.take();
    f.key(Qt::Key_Space);
    QCOMPARE(f.take(), completion);
}

// Through the real player: the Space that finds the last word returns while the tune
// still sounds, and the next arrow key moves and is heard at once, stopping the tune.
void WordMatchingTest::keysAnswerWhileTheEndingPlays() {
    PlayFixture f;
    f.buildWordSearch();
    SoundFolder sounds;
    const QString tune = feedbackFolder(FeedbackFolder::Endings) + QStringLiteral("tune.wav");
    sounds.write({Feedback(FeedbackFolder::GoodSounds, "right.wav"),
                  Feedback(FeedbackFolder::GoodNewsVoices, "welldone.wav"), Np(4), P("OutOf"),
                  P("words"), P("congrats"), P("YouGot"), L("41"), L("54"), tune},
                 tune, 20);
    QTemporaryDir deviceDir;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(deviceDir.filePath(QStringLiteral("out.raw"))));
    auto player = std::make_shared<RecordingSdlPlayer>();
    player->InitTransport();
    f.audio.soundPlayer = player;
    for (const char* word : {"CAT", "DOG", "BEE"})
        f.doc.play.foundWords[f.doc.play.foundCount++] = QString::fromLatin1(word);
    f.form.grid.setCursor(0, 2);
    f.form.grid.setSelectionCorner(2, 2);
    f.grid.gotFocus();

    f.key(Qt::Key_Space);
    QVERIFY(f.doc.play.puzzleComplete);
    QVERIFY(player->calls.contains(QStringLiteral("QueueFile ") + tune));
    QVERIFY(player->PlayingQueue());
    QVERIFY2(player->real.framesDelivered() < 20 * 48000, "Space waited for the tune to end");
    player->calls.clear();
    f.arrow(Qt::Key_Left);
    QCOMPARE(f.form.grid.col(), 1);
    QCOMPARE(player->calls, (QStringList{kEmpty, L("41"), kPlay}));
    QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messageTexts().join(" | ")));
    f.audio.soundPlayer.reset();
    player.reset();
    qputenv("SDL_AUDIODRIVER", "dummy");
}

void WordMatchingTest::readStatusLineOnF6_data() {
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<bool>("readerReadsGrid");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("told");
    const QStringList line{"2 out of 5 words"};
    QTest::addRow("feedback on") << true << true << false
                                 << (QStringList{kEmpty} + statusLine(2, 5)) << QStringList{}
                                 << QStringList{};
    QTest::addRow("feedback off, self-voicing")
        << false << true << false << QStringList{} << line << QStringList{};
    QTest::addRow("feedback off") << false << false << false << QStringList{} << QStringList{}
                                  << QStringList{};
    // The count in words, by the screen reader alone, whichever way it would be heard.
    QTest::addRow("feedback on, the screen reader reads the grid")
        << true << false << true << QStringList{kEmpty} << QStringList{} << line;
    QTest::addRow("feedback off, the screen reader beside self-voicing")
        << false << true << true << QStringList{} << QStringList{} << line;
}

void WordMatchingTest::readStatusLineOnF6() {
    QFETCH(bool, feedback);
    QFETCH(bool, selfVoicing);
    QFETCH(bool, readerReadsGrid);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, told);
    PlayFixture f;
    f.buildCrossword();
    f.doc.crosswordPlay.session()->restoreFound("CAT");
    f.doc.crosswordPlay.session()->restoreFound("CAR");
    f.form.sbStatusBar.setPanels({"2 out of 5 words"});
    f.setFeedback(feedback);
    f.setSelfVoicing(selfVoicing);
    f.audio.screenReaderReadsGrid = readerReadsGrid;
    speakStatusLine(f.grid.context());
    QCOMPARE(f.take(), heard);
    QCOMPARE(f.speech->spoken, spoken);
    QCOMPARE(f.reader->told, told);
}

void WordMatchingTest::aScreenReaderIsToldWhatSpaceFound_data() {
    QTest::addColumn<bool>("crossword");
    QTest::addColumn<QString>("typed"); // crossword: from 1 across's first square
    QTest::addColumn<QPoint>("from");   // word search: the selection, as (column, row)
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QStringList>("told"); // after the last Space
    const QPoint none;
    QTest::addRow("crossword, right") << true << "cat" << none << none << true << 1
                                      << QStringList{"CAT, found", "1 out of 5 words"};
    QTest::addRow("crossword, right, feedback off") << true << "cat" << none << none << false << 1
                                                    << QStringList{"CAT, found, 1 out of 5 words"};
    QTest::addRow("crossword, again") << true << "cat" << none << none << true << 2
                                      << QStringList{"CAT, found before, 1 out of 5 words"};
    QTest::addRow("crossword, wrong")
        << true << "car" << none << none << true << 1 << QStringList{kNotRight};
    QTest::addRow("word search, found") << false << "" << QPoint(1, 1) << QPoint(3, 1) << true << 1
                                        << QStringList{"DOG, found", "1 out of 4 words"};
    QTest::addRow("word search, found backwards, feedback off")
        << false << "" << QPoint(3, 1) << QPoint(1, 1) << false << 1
        << QStringList{"DOG, found, 1 out of 4 words"};
    QTest::addRow("word search, again") << false << "" << QPoint(1, 1) << QPoint(3, 1) << true << 2
                                        << QStringList{"DOG, found before, 1 out of 4 words"};
    QTest::addRow("word search, not a word")
        << false << "" << QPoint(0, 1) << QPoint(2, 1) << true << 1
        << QStringList{"XDO is not a word of the list, 0 out of 4 words"};
}

// A screen reader user hears in words what the feedback sounds tell everyone else.
void WordMatchingTest::aScreenReaderIsToldWhatSpaceFound() {
    QFETCH(bool, crossword);
    QFETCH(QString, typed);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, feedback);
    QFETCH(int, spaces);
    QFETCH(QStringList, told);
    PlayFixture f;
    if (crossword) {
        f.buildCrossword();
        f.type(typed);
    } else {
        f.buildWordSearch();
        f.form.grid.setCursor(from.y(), from.x());
        f.form.grid.setSelectionCorner(to.y(), to.x());
    }
    f.setFeedback(feedback);
    f.audio.screenReaderReadsGrid = true;
    for (int i = 0; i < spaces; ++i) {
        f.reader->told.clear();
        f.key(Qt::Key_Space);
    }
    QCOMPARE(f.reader->told, told);
}

void WordMatchingTest::progressIsAnnouncedAfterABuild() {
    PlayFixture f;
    f.buildCrossword();
    f.doc.list.wordCount = 7;
    f.doc.regenerated = true;
    announceProgress(f.grid.context());
    QCOMPARE(f.take(), (QStringList{Nt(5), P("OutOf"), Nt(7), P("words"), kPlay}));
    QCOMPARE(f.form.sbStatusBar.panels(), QStringList{"0 out of 5 words"});
    QVERIFY(!f.doc.regenerated);
    f.buildWordSearch();
    announceProgress(f.grid.context());
    QVERIFY(f.form.sbStatusBar.simpleMode());
    QCOMPARE(f.form.sbStatusBar.text(), "0 out of 4 words");
}

void WordMatchingTest::regenerateAsksOnlyWhenWorkWouldBeLost() {
    PlayFixture f;
    f.buildCrossword();
    f.setSelfVoicing(true);
    QVERIFY(confirmRegenerate(f.grid.context()));
    QVERIFY(f.dialogs.messages.isEmpty());
    f.type("c");
    f.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    QVERIFY(!confirmRegenerate(f.grid.context()));
    QVERIFY(confirmRegenerate(f.grid.context()));
    QCOMPARE(f.dialogs.messageTexts(), (QStringList{kRegenerateQuestion, kRegenerateQuestion}));
    QCOMPARE(f.dialogs.messages[0].buttons, MessageButtons::YesNo);
    QCOMPARE(f.speech->spoken, (QStringList{kRegenerateQuestion, kRegenerateQuestion}));
    PlayFixture g;
    g.buildWordSearch();
    g.doc.play.foundCount = 1;
    QVERIFY(!confirmRegenerate(g.grid.context()));
}

QObject* makeWordMatchingTest() {
    return new WordMatchingTest;
}

} // namespace quillory::testing

#include "tst_wordmatching.moc"
