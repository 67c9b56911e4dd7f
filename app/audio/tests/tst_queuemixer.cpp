/*
 * Pins down the mixer's queue and its immediate channel sample by sample, without any audio
 * device. Each test queues short mono clips with recognisable values, pulls buffers through
 * mixFrames() and compares the exact output. A run begins at startQueue() and ends once, either
 * played out, which takePlayedOut() tells, or cut off, which clearQueue() returns. Mixing is what
 * moves time forward, so the order of queue, start, mix and clear calls in a test is the scenario
 * itself.
 */
#include "audio/QueueMixer.h"

#include <QTest>

using namespace quillory;

namespace {

// A mono clip of the given sample values.
QueueMixer::Clip clipOf(std::vector<qint16> samples) {
    auto clip = std::make_shared<WaveClip>();
    clip->channels = 1;
    clip->samples = std::move(samples);
    return clip;
}

// The buffer starts out as -1, so a zero in the result proves that the mixer wrote silence there
// rather than leaving the samples untouched.
std::vector<qint16> mixFrames(QueueMixer& mixer, int frames) {
    std::vector<qint16> out(size_t(frames), -1);
    mixer.mix(out.data(), frames, 1);
    return out;
}

} // namespace

class QueueMixerTest : public QObject {
    Q_OBJECT
private slots:
    void queuedClipsPlayBackToBackAfterTheStart();
    void aStartWithNothingQueuedDoesNotPlayALaterFile();
    void aFileQueuedWhilePlayingFollowsInTurn();
    void clearingStopsAtTheNextBuffer();
    void theImmediateChannelMixesOverTheQueueAndClips();
    void aRunPlaysOutOnceWithItsLastFrame_data();
    void aRunPlaysOutOnceWithItsLastFrame();
    void clearingCutsOffOnlyARunNotPlayedOut_data();
    void clearingCutsOffOnlyARunNotPlayedOut();
};

void QueueMixerTest::queuedClipsPlayBackToBackAfterTheStart() {
    QueueMixer mixer;
    mixer.queue(clipOf({1, 2, 3}));
    mixer.queue(clipOf({4, 5}));
    // Queued clips stay silent until the start, and this mix does not use up any of their frames.
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{0, 0, 0, 0}));
    QVERIFY(!mixer.queuePlaying());

    mixer.startQueue();
    QVERIFY(mixer.queuePlaying());
    // The buffer crosses from the first clip into the second with no gap between 3 and 4.
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{1, 2, 3, 4}));
    QVERIFY(mixer.queuePlaying());
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{5, 0, 0, 0}));
    QVERIFY(!mixer.queuePlaying());
    // Silent frames count too: three buffers of 4 make 12, though only 5 frames carried sound.
    QCOMPARE(mixer.framesMixed(), 12);
}

void QueueMixerTest::aStartWithNothingQueuedDoesNotPlayALaterFile() {
    QueueMixer mixer;
    mixer.startQueue();
    mixer.queue(clipOf({7, 7}));
    // The earlier start found an empty queue and is not remembered, so the clip waits for a start
    // of its own.
    QCOMPARE(mixFrames(mixer, 2), (std::vector<qint16>{0, 0}));
    mixer.startQueue();
    QCOMPARE(mixFrames(mixer, 2), (std::vector<qint16>{7, 7}));
}

void QueueMixerTest::aFileQueuedWhilePlayingFollowsInTurn() {
    QueueMixer mixer;
    mixer.queue(clipOf({1, 1, 1}));
    mixer.startQueue();
    QCOMPARE(mixFrames(mixer, 2), (std::vector<qint16>{1, 1}));
    mixer.queue(clipOf({2, 2}));
    // One frame of the first clip was left over. The second clip follows it in the same buffer
    // without another start.
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{1, 2, 2, 0}));
}

void QueueMixerTest::clearingStopsAtTheNextBuffer() {
    QueueMixer mixer;
    mixer.queue(clipOf({3, 3, 3, 3, 3, 3}));
    mixer.queue(clipOf({4, 4}));
    mixer.startQueue();
    QCOMPARE(mixFrames(mixer, 2), (std::vector<qint16>{3, 3}));
    // Drops the 4 frames left of the first clip and the whole second clip.
    mixer.clearQueue();
    QVERIFY(!mixer.queuePlaying());
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{0, 0, 0, 0}));
    // Starting again finds nothing left of the cleared queue.
    mixer.startQueue();
    QCOMPARE(mixFrames(mixer, 2), (std::vector<qint16>{0, 0}));
}

void QueueMixerTest::theImmediateChannelMixesOverTheQueueAndClips() {
    QueueMixer mixer;
    mixer.queue(clipOf({100, 100, 30000}));
    mixer.startQueue();
    mixer.playNow(clipOf({5, 5, 30000, 9}));
    // The third frame would be 60000 and is held at 32767, the largest 16-bit sample, instead of
    // wrapping to a negative value. The queue ends there, so the 9 is heard alone.
    QCOMPARE(mixFrames(mixer, 5), (std::vector<qint16>{105, 105, 32767, 9, 0}));
    // A new immediate sound replaces the one playing; clearing the queue leaves it alone.
    mixer.playNow(clipOf({1, 2}));
    mixer.clearQueue();
    QCOMPARE(mixFrames(mixer, 3), (std::vector<qint16>{1, 2, 0}));
}

void QueueMixerTest::aRunPlaysOutOnceWithItsLastFrame_data() {
    QTest::addColumn<int>("bufferFrames");
    QTest::addColumn<qint64>("endedAfter"); // frames mixed when the run is over
    // The two clips make 8 frames. Buffers of 4 end exactly there, while buffers of 3 reach the
    // eighth frame inside the third buffer, so the end is seen after 9.
    QTest::addRow("the last frame ends a buffer") << 4 << qint64(8);
    QTest::addRow("the last frame within a buffer") << 3 << qint64(9);
    QTest::addRow("a frame at a time") << 1 << qint64(8);
}

// Clips queued after the start, while the run plays, join it: one end for all of them.
void QueueMixerTest::aRunPlaysOutOnceWithItsLastFrame() {
    QFETCH(int, bufferFrames);
    QFETCH(qint64, endedAfter);
    QueueMixer mixer;
    mixer.queue(clipOf({1, 2, 3, 4, 5}));
    mixer.startQueue();
    QList<qint64> ends;
    for (int mix = 0; mix < 10; ++mix) {
        mixFrames(mixer, bufferFrames);
        // Even the largest buffer, 4 frames, leaves one of the first clip's 5 unplayed, so the run
        // is still going when this clip joins it.
        if (mix == 0)
            mixer.queue(clipOf({6, 7, 8}));
        // Asked after every buffer, including those mixed after the end, so a second report of the
        // same run would add an entry to the list.
        if (mixer.takePlayedOut())
            ends << mixer.framesMixed();
    }
    QCOMPARE(ends, QList<qint64>{endedAfter});

    // The next start is a run of its own.
    mixer.queue(clipOf({7}));
    mixer.startQueue();
    // The clip is a single frame long, so one buffer of any size plays it out.
    mixFrames(mixer, bufferFrames);
    QVERIFY(mixer.takePlayedOut());
}

void QueueMixerTest::clearingCutsOffOnlyARunNotPlayedOut_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("mixedFrames");
    QTest::addColumn<bool>("cutOff");
    // The clip has 3 frames: mixing 2 leaves the run unfinished, mixing 4 takes it past its end.
    QTest::addRow("playing") << true << 2 << true;
    QTest::addRow("started, not yet mixed") << true << 0 << true;
    QTest::addRow("played out") << true << 4 << false;
    QTest::addRow("queued, never started") << false << 2 << false;
}

// A run ends one way only: cut off, it never plays out as well, and one played out is
// not cut off later.
void QueueMixerTest::clearingCutsOffOnlyARunNotPlayedOut() {
    QFETCH(bool, started);
    QFETCH(int, mixedFrames);
    QFETCH(bool, cutOff);
    QueueMixer mixer;
    mixer.queue(clipOf({1, 1, 1}));
    if (started)
        mixer.startQueue();
    mixFrames(mixer, mixedFrames);
    // Read before the clear, so an end already reached is noted apart from one that might be
    // reported later.
    const bool playedOut = mixer.takePlayedOut();
    QCOMPARE(mixer.clearQueue(), cutOff);
    // Long enough to finish the clip had it survived the clear, which would show up as a late
    // played-out report.
    mixFrames(mixer, 4);
    QCOMPARE(playedOut || mixer.takePlayedOut(), started && !cutOff);
    // A second clear finds no run left, so it has nothing to report as cut off.
    QVERIFY(!mixer.clearQueue());
}

QTEST_GUILESS_MAIN(QueueMixerTest)
#include "tst_queuemixer.moc"
