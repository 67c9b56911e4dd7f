#include "audio/Announcer.h"
#include "audio/SoundErrors.h"
#include "audio/testing/FakeScreenReader.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "testing/ScriptedDialogs.h"

#include <QTest>

using namespace quillory;
using quillory::testing::FakeScreenReader;
using quillory::testing::FakeSoundPlayer;
using quillory::testing::FakeSpeech;
using quillory::testing::ScriptedDialogs;

Q_DECLARE_METATYPE(quillory::Cue)

namespace {

QString queued(const QString& path) {
    return QStringLiteral("QueueFile ") + path;
}
const QString kPlay = QStringLiteral("PlayFileQueue");
const QString kEmpty = QStringLiteral("EmptyFileQueue");

} // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void eachCueIsHeardAsItsClips_data();
    void eachCueIsHeardAsItsClips();
    void aScreenReaderSilencesOnlyTheGridEcho_data();
    void aScreenReaderSilencesOnlyTheGridEcho();
    void wordsGoToOneVoiceOnly_data();
    void wordsGoToOneVoiceOnly();
    void aFailedRunIsReportedOnceAndStops();
    void aNewWordCuesTheSpeechWhileSelfVoicing_data();
    void aNewWordCuesTheSpeechWhileSelfVoicing();

private:
    ScriptedDialogs dialogs_;
    std::unique_ptr<Announcer> audio_;
    std::shared_ptr<FakeSoundPlayer> player_;
    std::shared_ptr<FakeSpeech> speech_;
};

void AnnouncerTest::init() {
    dialogs_ = ScriptedDialogs{};
    audio_ = std::make_unique<Announcer>(dialogs_);
    player_ = std::make_shared<FakeSoundPlayer>();
    speech_ = std::make_shared<FakeSpeech>();
    audio_->soundPlayer = player_;
    audio_->speech = speech_;
    audio_->sounds.goodSoundFiles = {QStringLiteral("right.wav")};
    audio_->sounds.goodNewsVoiceFiles = {QStringLiteral("welldone.wav")};
    shuffleAll(audio_->sounds);
}

void AnnouncerTest::eachCueIsHeardAsItsClips_data() {
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<QStringList>("calls");
    QTest::addRow("a letter in turn")
        << Cue::letterCue(u'a', LetterVoice::First) << QStringList{queued(letterFile("41")), kPlay};
    QTest::addRow("a found word's letter, what waits dropped")
        << Cue::letterCue(u'B', LetterVoice::Second, CueTiming::Fresh)
        << QStringList{kEmpty, queued(letterFile("42", LetterVoice::Second)), kPlay};
    QTest::addRow("a blocked square has a code of its own")
        << Cue::letterCue(u'*', LetterVoice::First)
        << QStringList{queued(letterFile("38s")), kPlay};
    QTest::addRow("a number held for what follows")
        << Cue::numberCue(12, NumberForm::Continued, CueTiming::Held)
        << QStringList{queued(numberFile("12", NumberForm::Continued))};
    QTest::addRow("a phrase at once, over the queue")
        << Cue::promptCue(Prompt::On, CueTiming::AtOnce)
        << QStringList{QStringLiteral("PlayFile ") + promptFile(QStringLiteral("on"))};
    QTest::addRow("a count") << Cue::countCue(2, 5, NumberForm::Continued, CueTiming::InTurn)
                             << QStringList{queued(numberFile("2", NumberForm::Continued)),
                                            queued(promptFile(QStringLiteral("OutOf"))),
                                            queued(numberFile("5", NumberForm::Continued)),
                                            queued(promptFile(QStringLiteral("words"))), kPlay};
    QTest::addRow("good news spelling the word between")
        << Cue::goodNews(QStringLiteral("AB"))
        << QStringList{queued(feedbackFolder(FeedbackFolder::GoodSounds) + "right.wav"),
                       queued(letterFile("41")), queued(letterFile("42")),
                       queued(feedbackFolder(FeedbackFolder::GoodNewsVoices) + "welldone.wav"),
                       kPlay};
    QTest::addRow("hush") << Cue::hush() << QStringList{kEmpty};
    QTest::addRow("spoken text goes to the speech") << Cue::spoken("hello") << QStringList{};
}

void AnnouncerTest::eachCueIsHeardAsItsClips() {
    QFETCH(Cue, cue);
    QFETCH(QStringList, calls);
    audio_->announce(cue);
    QCOMPARE(player_->actions(), calls);
    QVERIFY(dialogs_.messages.isEmpty());
}

void AnnouncerTest::aScreenReaderSilencesOnlyTheGridEcho_data() {
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<bool>("heardWithReader");
    QTest::addRow("the grid's echo")
        << Cue::letterCue(u'A', LetterVoice::First).asGridEcho() << false;
    QTest::addRow("a selection step")
        << Cue::letterCue(u'A', LetterVoice::Second, CueTiming::Fresh).asGridEcho() << false;
    QTest::addRow("a blocked square typed on") << Cue::promptCue(Prompt::Out) << true;
    QTest::addRow("good news") << Cue::goodNews() << true;
    QTest::addRow("a count") << Cue::countCue(1, 2, NumberForm::Continued, CueTiming::InTurn)
                             << true;
}

// A screen reader that reads the grid says the cells and letters itself; feedback, tunes
// and phrases are still the program's to play.
void AnnouncerTest::aScreenReaderSilencesOnlyTheGridEcho() {
    QFETCH(Cue, cue);
    QFETCH(bool, heardWithReader);
    audio_->announce(cue);
    QVERIFY(!player_->actions().isEmpty());
    player_->calls.clear();
    audio_->screenReaderReadsGrid = true;
    audio_->announce(cue);
    QCOMPARE(!player_->actions().isEmpty(), heardWithReader);
}

void AnnouncerTest::wordsGoToOneVoiceOnly_data() {
    QTest::addColumn<bool>("readerReadsGrid");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QVector<Cue>>("cues");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("clips");
    const QVector<Cue> check{Cue::goodNews("AB"), Cue::told("AB, found"),
                             Cue::countCue(1, 2, NumberForm::Continued, CueTiming::InTurn)};
    const QString right = feedbackFolder(FeedbackFolder::GoodSounds) + "right.wav";
    const QString praise = feedbackFolder(FeedbackFolder::GoodNewsVoices) + "welldone.wav";
    const QStringList spelled{queued(right), queued(letterFile("41")), queued(letterFile("42")),
                              queued(praise), kPlay};
    const QStringList counted{
        queued(numberFile("1", NumberForm::Continued)), queued(promptFile(Prompt::OutOf)),
        queued(numberFile("2", NumberForm::Continued)), queued(promptFile(Prompt::Words)), kPlay};
    QTest::addRow("a text, the screen reader reading")
        << true << true << QVector<Cue>{Cue::spoken("voice on")} << QStringList{"voice on"}
        << QStringList{} << QStringList{};
    QTest::addRow("a text, the program reading")
        << false << true << QVector<Cue>{Cue::spoken("voice on")} << QStringList{}
        << QStringList{"voice on"} << QStringList{};
    QTest::addRow("a text, no screen reader listening")
        << true << false << QVector<Cue>{Cue::spoken("voice on")} << QStringList{}
        << QStringList{"voice on"} << QStringList{};
    QTest::addRow("a check, the screen reader reading: one message, the sounds unspelled")
        << true << true << check << QStringList{"AB, found, 1 out of 2 words"} << QStringList{}
        << QStringList{queued(right), queued(praise), kPlay};
    QTest::addRow("a check, the program reading: recorded")
        << false << true << check << QStringList{} << QStringList{} << spelled + counted;
}

// Words are heard from the screen reader while it reads the grid and listens, else from
// the program's voice; never from both.
void AnnouncerTest::wordsGoToOneVoiceOnly() {
    QFETCH(bool, readerReadsGrid);
    QFETCH(bool, listening);
    QFETCH(QVector<Cue>, cues);
    QFETCH(QStringList, told);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, clips);
    auto reader = std::make_shared<FakeScreenReader>();
    reader->isListening = listening;
    audio_->screenReader = reader;
    audio_->screenReaderReadsGrid = readerReadsGrid;
    audio_->selfVoicing = true;
    speech_->setSelfVoicing(true);
    audio_->announce(cues);
    QCOMPARE(reader->told, told);
    QCOMPARE(speech_->spoken, spoken);
    QCOMPARE(player_->actions(), clips);
    // A text asked for goes the same one way.
    speech_->spoken.clear();
    reader->told.clear();
    QVERIFY(audio_->speakAsked(QStringLiteral("asked")));
    QCOMPARE(reader->told.size() + speech_->spoken.size(), 1);
    QCOMPARE(reader->told.size(), told.size() > 0 ? 1 : 0);
}

// One message for a run of cues, not one per clip; the speech is still heard.
void AnnouncerTest::aFailedRunIsReportedOnceAndStops() {
    audio_->selfVoicing = true;
    speech_->setSelfVoicing(true);
    player_->fileFailures.insert(letterFile("41"), SoundError(kSoundFileNotFound, "described"));
    player_->errorTexts.insert(kSoundFileNotFound, QStringLiteral("a letter is missing"));
    audio_->announce({Cue::letterCue(u'A', LetterVoice::First), Cue::promptCue(Prompt::Letters),
                      Cue::letterCue(u'A', LetterVoice::First), Cue::spoken("said anyway")});
    QCOMPARE(dialogs_.messageTexts(), QStringList{"a letter is missing"});
    QCOMPARE(player_->actions(), QStringList{queued(letterFile("41"))});
    QCOMPARE(speech_->spoken, QStringList{"said anyway"});
}

void AnnouncerTest::aNewWordCuesTheSpeechWhileSelfVoicing_data() {
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<bool>("screenReaderReadsGrid");
    QTest::addColumn<bool>("soundPlayer");
    QTest::addColumn<QStringList>("speechCalls");
    const QStringList cued{QStringLiteral("speechCue")};
    QTest::addRow("self-voicing on") << true << false << true << cued;
    QTest::addRow("self-voicing off") << false << false << true << QStringList{};
    QTest::addRow("a screen reader does not stand in for self-voicing")
        << false << true << true << QStringList{};
    QTest::addRow("a screen reader beside self-voicing") << true << true << true << cued;
    QTest::addRow("no sound player") << true << false << false << cued;
}

// The cue is the speech's own: it never reaches the sound player.
void AnnouncerTest::aNewWordCuesTheSpeechWhileSelfVoicing() {
    QFETCH(bool, selfVoicing);
    QFETCH(bool, screenReaderReadsGrid);
    QFETCH(bool, soundPlayer);
    QFETCH(QStringList, speechCalls);
    audio_->selfVoicing = selfVoicing;
    audio_->screenReaderReadsGrid = screenReaderReadsGrid;
    if (!soundPlayer)
        audio_->soundPlayer.reset();
    audio_->announce(Cue::newWord());
    QCOMPARE(speech_->calls, speechCalls);
    QVERIFY(player_->calls.isEmpty());
    QVERIFY(dialogs_.messages.isEmpty());

    // Without a speech component there is nobody to cue, and nothing fails.
    audio_->speech.reset();
    audio_->announce(Cue::newWord());
    QVERIFY(dialogs_.messages.isEmpty());
}

QTEST_GUILESS_MAIN(AnnouncerTest)
#include "tst_announcer.moc"
