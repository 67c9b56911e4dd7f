/*
 * Checks that a cache of decoded sound clips keeps to a budget in bytes by dropping the clip used
 * longest ago. Small wave files of constant level are written to a temporary folder and requested
 * in a chosen order, and the cache is then asked what it still holds. The sizes are picked so that
 * two short clips fill the budget exactly and the long one exceeds it alone. Further tests look at
 * the samples of a dropped clip, both decoded again and still held by a user.
 */
#include "audio/WaveCache.h"
#include "audio/testing/WaveWriter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

const DeviceFormat kDevice{48000, 2};
// Two short clips fit; a third, or the long one with anything, is over.
constexpr int kShortFrames = 1000;
constexpr int kLongFrames = 3000;
// Counts samples as decoded for two channels: a short clip takes 1000 * 2 * 2 = 4000 bytes, the
// budget is 8000, and the long clip takes 12000.
constexpr qsizetype kBudget = 2 * kShortFrames * 2 * qsizetype(sizeof(qint16));

// Mono files at the device rate: "a", "b", "c" short, "long" three times as long. Each
// holds its own level, so a clip can be told from another by its samples.
class ClipFolder {
public:
    // The levels are 1000, 2000 and 3000 for the short clips and 4000 for the long one.
    ClipFolder() {
        const QStringList names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        for (qsizetype i = 0; i < names.size(); ++i)
            write(names.at(i), kShortFrames, qint16(1000 * (i + 1)));
        write(QStringLiteral("long"), kLongFrames, 4000);
    }
    QString path(const QString& name) const { return dir_.filePath(name + ".wav"); }

private:
    void write(const QString& name, int frames, qint16 level) {
        testing::writeWave(path(name), std::vector<qint16>(size_t(frames), level), kDevice.rate, 1);
    }
    // The files have to last as long as the cache is used, because a dropped clip is read from its
    // file again.
    QTemporaryDir dir_;
};

} // namespace

class WaveCacheTest : public QObject {
    Q_OBJECT
private slots:
    void clipsUsedLongestAgoAreDroppedFirst_data();
    void clipsUsedLongestAgoAreDroppedFirst();
    void aDroppedClipIsDecodedAgainTheSame();
    void aClipHandedOutOutlivesItsDrop();
};

void WaveCacheTest::clipsUsedLongestAgoAreDroppedFirst_data() {
    QTest::addColumn<QStringList>("uses");
    QTest::addColumn<QStringList>("kept");
    QTest::addRow("within the budget") << QStringList{"a", "b"} << QStringList{"a", "b"};
    QTest::addRow("the oldest goes") << QStringList{"a", "b", "c"} << QStringList{"b", "c"};
    // The second use of "a" makes "b" the one used longest ago, so "b" makes room for "c".
    QTest::addRow("a use renews a clip")
        << QStringList{"a", "b", "a", "c"} << QStringList{"a", "c"};
    QTest::addRow("a hit changes nothing kept")
        << QStringList{"a", "b", "b", "a"} << QStringList{"a", "b"};
    // "long" needs 12000 of 8000 bytes. Dropping "a" is not enough, but the clip just requested is
    // kept all the same.
    QTest::addRow("over the budget alone, it stays")
        << QStringList{"a", "long"} << QStringList{"long"};
    QTest::addRow("until the next clip") << QStringList{"long", "c"} << QStringList{"c"};
}

void WaveCacheTest::clipsUsedLongestAgoAreDroppedFirst() {
    QFETCH(QStringList, uses);
    QFETCH(QStringList, kept);
    const ClipFolder folder;
    WaveCache cache(kDevice, kBudget);
    for (const QString& name : uses)
        QVERIFY(cache.clip(folder.path(name)));
    for (const QString& name : QStringList{"a", "b", "c", "long"})
        QCOMPARE(cache.contains(folder.path(name)), kept.contains(name));
    QCOMPARE(cache.size(), kept.size());
    // A single clip may exceed the budget; with two or more the limit holds.
    QVERIFY2(cache.bytes() <= kBudget || cache.size() == 1,
             qPrintable(QString::number(cache.bytes())));
}

void WaveCacheTest::aDroppedClipIsDecodedAgainTheSame() {
    const ClipFolder folder;
    WaveCache cache(kDevice, kBudget);
    // Copies the samples, so the comparison below does not rest on the clip that is dropped in
    // between.
    const std::vector<qint16> first = cache.clip(folder.path("a"))->samples;
    cache.clip(folder.path("b"));
    cache.clip(folder.path("c"));
    QVERIFY(!cache.contains(folder.path("a")));
    QCOMPARE(cache.clip(folder.path("a"))->samples, first);
    // The file is mono and the device has two channels, so 1000 frames become 2000 samples.
    QCOMPARE(first.size(), size_t(kShortFrames * 2));
}

// The mixer holds what it plays: dropping a clip from the cache must not take the
// samples from under it.
void WaveCacheTest::aClipHandedOutOutlivesItsDrop() {
    const ClipFolder folder;
    WaveCache cache(kDevice, kBudget);
    const std::shared_ptr<const WaveClip> playing = cache.clip(folder.path("long"));
    // Adding 4000 bytes to the 12000 held pushes "long" out, leaving playing to keep its samples
    // alive.
    cache.clip(folder.path("a"));
    QVERIFY(!cache.contains(folder.path("long")));
    QCOMPARE(playing->frames(), qsizetype(kLongFrames));
    QCOMPARE(playing->samples.front(), qint16(4000));
    QCOMPARE(playing->samples.back(), qint16(4000));
}

QTEST_GUILESS_MAIN(WaveCacheTest)
#include "tst_wavecache.moc"
