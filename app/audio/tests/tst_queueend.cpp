#include "audio/SdlSoundPlayer.h"
#include "audio/testing/WaveWriter.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;
using QueueEnd = SoundPlayer::QueueEnd;

namespace {

constexpr int kRate = 48000;

// The player on SDL's dummy device, which plays in real time to nowhere, as a machine
// without a sound card would; each report notes how far the device had played by then.
class QuietDevice {
public:
    QuietDevice() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        player.InitTransport();
        QObject::connect(&player, &SoundPlayer::queueEnded, &player, [this](QueueEnd end) {
            ends << end;
            framesAtEnd << player.framesDelivered();
        });
    }

    // A stereo clip at the device rate, never silent.
    QString clip(const QString& name, int milliseconds) {
        const int frames = kRate * milliseconds / 1000;
        const QString path = dir_.filePath(name + QStringLiteral(".wav"));
        quillory::testing::writeWave(path, std::vector<qint16>(size_t(frames) * 2, 1000), kRate, 2);
        framesOf_[path] = frames;
        return path;
    }
    qint64 framesOf(const QString& path) const { return framesOf_.value(path); }

    // Runs the event loop until `count` reports have come or five seconds have passed.
    bool waitForEnds(qsizetype count) {
        QDeadlineTimer deadline(5000);
        while (ends.size() < count && !deadline.hasExpired())
            QTest::qWait(5);
        return ends.size() >= count;
    }
    // Runs the event loop while the device plays this many more frames and a few buffers
    // more, so that any report they would bring has come.
    void playOn(qint64 frames) {
        const qint64 until = player.framesDelivered() + frames + 4 * player.bufferFrames();
        QDeadlineTimer deadline(5000);
        while (player.framesDelivered() < until && !deadline.hasExpired())
            QTest::qWait(5);
        QTest::qWait(20);
    }

    QTemporaryDir dir_;
    SdlSoundPlayer player;
    QList<QueueEnd> ends;
    QList<qint64> framesAtEnd;

private:
    QHash<QString, qint64> framesOf_;
};

} // namespace

class QueueEndTest : public QObject {
    Q_OBJECT
private slots:
    void aRunIsReportedOnceWhenItHasPlayedOut();
    void aRunCutOffIsReportedAsCutOff_data();
    void aRunCutOffIsReportedAsCutOff();
    void soundsOutsideARunAreNotReported();
};

// Files queued while a run plays join it: one report, once the device has been handed
// every frame of both; the next start is a new run with its own report.
void QueueEndTest::aRunIsReportedOnceWhenItHasPlayedOut() {
    QuietDevice device;
    const QString first = device.clip(QStringLiteral("first"), 150);
    const QString second = device.clip(QStringLiteral("second"), 60);
    const qint64 before = device.player.framesDelivered();
    device.player.QueueFile(first);
    device.player.PlayFileQueue();
    device.player.QueueFile(second);
    device.player.PlayFileQueue();
    // Reported later from the event loop, never from inside a sound call.
    QVERIFY(device.ends.isEmpty());

    QSignalSpy spy(&device.player, &SoundPlayer::queueEnded);
    QVERIFY(spy.wait(5000));
    QCOMPARE(device.ends, QList<QueueEnd>{QueueEnd::PlayedOut});
    QVERIFY(device.framesAtEnd.first() - before >=
            device.framesOf(first) + device.framesOf(second));
    device.playOn(device.framesOf(first));
    QCOMPARE(device.ends.size(), 1);

    device.player.QueueFile(second);
    device.player.PlayFileQueue();
    QVERIFY(device.waitForEnds(2));
    device.playOn(device.framesOf(second));
    QCOMPARE(device.ends, (QList<QueueEnd>{QueueEnd::PlayedOut, QueueEnd::PlayedOut}));
}

void QueueEndTest::aRunCutOffIsReportedAsCutOff_data() {
    QTest::addColumn<bool>("freshSound"); // a new run starts right after the cut
    QTest::addColumn<QList<QueueEnd>>("ends");
    QTest::addRow("hushed") << false << QList<QueueEnd>{QueueEnd::CutOff};
    QTest::addRow("a fresh sound over it")
        << true << QList<QueueEnd>{QueueEnd::CutOff, QueueEnd::PlayedOut};
}

// A run cut off ends there: it is reported once, as cut off, and never as played out
// when its frames would have run out.
void QueueEndTest::aRunCutOffIsReportedAsCutOff() {
    QFETCH(bool, freshSound);
    QFETCH(QList<QueueEnd>, ends);
    QuietDevice device;
    const QString tune = device.clip(QStringLiteral("tune"), 400);
    const QString key = device.clip(QStringLiteral("key"), 40);
    device.player.QueueFile(tune);
    device.player.PlayFileQueue();
    device.playOn(kRate / 20);
    QVERIFY(device.ends.isEmpty());

    device.player.EmptyFileQueue();
    if (freshSound) {
        device.player.QueueFile(key);
        device.player.PlayFileQueue();
    }
    QVERIFY(device.ends.isEmpty());
    QVERIFY(device.waitForEnds(ends.size()));
    device.playOn(device.framesOf(tune));
    QCOMPARE(device.ends, ends);
}

// Sounds played over the queue, files queued and never started and a start with nothing
// queued are no run: nothing waits for them, and a report would be one nobody asked for.
void QueueEndTest::soundsOutsideARunAreNotReported() {
    QuietDevice device;
    const QString sound = device.clip(QStringLiteral("sound"), 60);
    device.player.PlayFileQueue();
    device.player.PlayFile(sound);
    device.player.QueueFile(sound);
    device.playOn(device.framesOf(sound));
    device.player.EmptyFileQueue();
    device.playOn(0);
    QVERIFY(device.ends.isEmpty());

    // The same file started is a run, and reported.
    device.player.QueueFile(sound);
    device.player.PlayFileQueue();
    QVERIFY(device.waitForEnds(1));
    QCOMPARE(device.ends, QList<QueueEnd>{QueueEnd::PlayedOut});
}

QTEST_GUILESS_MAIN(QueueEndTest)
#include "tst_queueend.moc"
