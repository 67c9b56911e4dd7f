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
};

void QueueMixerTest::queuedClipsPlayBackToBackAfterTheStart() {
    QueueMixer mixer;
    mixer.queue(clipOf({1, 2, 3}));
    mixer.queue(clipOf({4, 5}));
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{0, 0, 0, 0}));
    QVERIFY(!mixer.queuePlaying());

    mixer.startQueue();
    QVERIFY(mixer.queuePlaying());
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{1, 2, 3, 4}));
    QVERIFY(mixer.queuePlaying());
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{5, 0, 0, 0}));
    QVERIFY(!mixer.queuePlaying());
    QCOMPARE(mixer.framesMixed(), 12);
}

void QueueMixerTest::aStartWithNothingQueuedDoesNotPlayALaterFile() {
    QueueMixer mixer;
    mixer.startQueue();
    mixer.queue(clipOf({7, 7}));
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
    QCOMPARE(mixFrames(mixer, 4), (std::vector<qint16>{1, 2, 2, 0}));
}

void QueueMixerTest::clearingStopsAtTheNextBuffer() {
    QueueMixer mixer;
    mixer.queue(clipOf({3, 3, 3, 3, 3, 3}));
    mixer.queue(clipOf({4, 4}));
    mixer.startQueue();
    QCOMPARE(mixFrames(mixer, 2), (std::vector<qint16>{3, 3}));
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
    QCOMPARE(mixFrames(mixer, 5), (std::vector<qint16>{105, 105, 32767, 9, 0}));
    // A new immediate sound replaces the one playing; clearing the queue leaves it alone.
    mixer.playNow(clipOf({1, 2}));
    mixer.clearQueue();
    QCOMPARE(mixFrames(mixer, 3), (std::vector<qint16>{1, 2, 0}));
}

QTEST_GUILESS_MAIN(QueueMixerTest)
#include "tst_queuemixer.moc"
