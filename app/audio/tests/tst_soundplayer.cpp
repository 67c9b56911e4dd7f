#include "audio/Announcer.h"
#include "audio/AudioStartup.h"
#include "audio/SdlSoundPlayer.h"
#include "audio/SoundErrors.h"
#include "audio/WaveLoader.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "audio/testing/WaveWriter.h"
#include "testing/ScriptedDialogs.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <csignal>
#include <functional>

using namespace quillory;
using quillory::testing::SampleFormat;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = 48000;

// A stereo clip at the device format, so it reaches the device sample for sample. The
// channels differ in sign, so a swap or a mono mix-down would show.
std::vector<qint16> stereoPattern(int frames, int base, int period) {
    std::vector<qint16> samples;
    for (int i = 0; i < frames; ++i) {
        const auto value = qint16(base + i % period);
        samples.push_back(value);
        samples.push_back(qint16(-value));
    }
    return samples;
}

// Plays through SDL's disk driver, which writes every buffer the device is handed to a
// file: what that file holds is what a listener would have heard.
class DiskDevice {
public:
    explicit DiskDevice(const QString& output = {}, SdlSoundPlayer::Options options = {}) {
        path_ = output.isEmpty() ? dir_.filePath(QStringLiteral("device.raw")) : output;
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path_));
        player = std::make_unique<SdlSoundPlayer>(options);
        player->InitTransport();
    }
    ~DiskDevice() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    QString file(const QString& name, const std::vector<qint16>& samples, int rate = kRate,
                 int channels = 2) {
        const QString path = dir_.filePath(name);
        quillory::testing::writeWave(path, samples, rate, channels);
        return path;
    }

    // Closes the device and returns every sample it was handed, interleaved stereo.
    std::vector<qint16> close() {
        player.reset();
        QFile raw(path_);
        if (!raw.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = raw.readAll();
        std::vector<qint16> samples(size_t(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }

    std::unique_ptr<SdlSoundPlayer> player;

private:
    QTemporaryDir dir_;
    QString path_;
};

// Waits until the device has been handed this many more frames.
bool waitForFrames(SdlSoundPlayer& player, qint64 frames) {
    const qint64 until = player.framesDelivered() + frames;
    QDeadlineTimer deadline(5000);
    while (player.framesDelivered() < until && !deadline.hasExpired())
        player.pumpSoundQueue();
    return !deadline.hasExpired();
}

bool waitUntilQueueEnds(SdlSoundPlayer& player) {
    QDeadlineTimer deadline(5000);
    while (player.PlayingQueue() && !deadline.hasExpired())
        player.pumpSoundQueue();
    // The last mixed buffer reaches the device once the next ones have been asked for.
    return !deadline.hasExpired() && waitForFrames(player, 2 * qint64(player.bufferFrames()));
}

qsizetype firstSound(const std::vector<qint16>& samples) {
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0)
            return qsizetype(i);
    return -1;
}

bool silentFrom(const std::vector<qint16>& samples, size_t from) {
    for (size_t i = from; i < samples.size(); ++i)
        if (samples[i] != 0)
            return false;
    return true;
}

// How many samples from `at` on equal the clip's from its start.
size_t matchingPrefix(const std::vector<qint16>& heard, size_t at,
                      const std::vector<qint16>& clip) {
    size_t n = 0;
    while (at + n < heard.size() && n < clip.size() && heard[at + n] == clip[n])
        ++n;
    return n;
}

// A disk device that can be unplugged and plugged back, through the player's gate on
// device openings. It starts out writing to a full disk, so it is lost at its first
// buffer. While unplugged every opening fails; plugged back, the device writes to the
// file given. Openings can also be held, as a sound server that does not answer would.
// The player's clock stands still until the test turns it.
class UnpluggableDisk {
public:
    UnpluggableDisk() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", "/dev/full");
        SdlSoundPlayer::Options options;
        options.deviceGate = [this] { return open(); };
        options.clock = [this] { return now(); };
        player = std::make_unique<SdlSoundPlayer>(options);
        player->InitTransport();
    }
    ~UnpluggableDisk() {
        release.release(100);
        player.reset();
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void unplug(bool holdOpenings = false) {
        const QMutexLocker lock(&mutex_);
        plugged_ = false;
        hold_ = holdOpenings;
        attempts_.clear();
    }
    void plugIn(const QString& output) {
        const QMutexLocker lock(&mutex_);
        plugged_ = true;
        output_ = output;
    }
    std::chrono::steady_clock::time_point now() const {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(clockMs_));
    }
    void advance(std::chrono::milliseconds by) { clockMs_ += by.count(); }

    // When each opening since the unplugging began, on the player's clock.
    std::vector<std::chrono::steady_clock::time_point> attempts() {
        const QMutexLocker lock(&mutex_);
        return attempts_;
    }
    bool holding() const { return holding_; }

    // Keys as fast as they come, each queueing `path`, until `done` holds (false after
    // five seconds). A key fails while there is no device.
    bool pressKeysUntil(const QString& path, const std::function<bool()>& done) {
        return repeatUntil([&] {
            try {
                player->QueueFile(path);
            } catch (const SoundError&) {
            }
            return done();
        });
    }
    static bool repeatUntil(const std::function<bool()>& step) {
        QDeadlineTimer deadline(5000);
        while (!step()) {
            if (deadline.hasExpired())
                return false;
            QThread::yieldCurrentThread();
        }
        return true;
    }
    // Calls until the player finds its device lost (the caller goes on either way).
    bool loseDevice(const QString& path) {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            try {
                player->QueueFile(path);
                player->pumpSoundQueue();
            } catch (const SoundError& error) {
                return error.number() == kIgnoredSoundError;
            }
        }
        return false;
    }

    std::unique_ptr<SdlSoundPlayer> player;
    QSemaphore entered; // an opening is being held
    QSemaphore release; // lets a held opening go on

private:
    // On the thread that opens the device.
    bool open() {
        bool hold = false;
        {
            const QMutexLocker lock(&mutex_);
            attempts_.push_back(now());
            hold = hold_;
            if (plugged_)
                qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output_));
            else if (!hold)
                return false;
        }
        if (hold) {
            holding_ = true;
            entered.release();
            release.tryAcquire(1, 5000);
            holding_ = false;
            return false;
        }
        return true;
    }

    QMutex mutex_;
    bool plugged_ = true;
    bool hold_ = false;
    std::atomic<bool> holding_{false};
    std::atomic<qint64> clockMs_{0};
    QString output_ = QStringLiteral("/dev/full");
    std::vector<std::chrono::steady_clock::time_point> attempts_;
};

std::vector<qint16> rawSamples(const QString& path) {
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = raw.readAll();
    std::vector<qint16> samples(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { qputenv("SDL_AUDIODRIVER", "dummy"); }
    void queuedFilesReachTheDeviceInOrderWithoutAGap();
    void emptyFileQueueSilencesWithinOneBuffer();
    void playFileSoundsWithNoQueueStarted();
    void aClipDroppedFromTheCacheStillPlaysToItsEnd();
    void filesOfEveryCommonKindAreConverted_data();
    void filesOfEveryCommonKindAreConverted();
    void badFilesRaiseNumberedErrors_data();
    void badFilesRaiseNumberedErrors();
    void callsBeforeTheStartAreRefused();
    void noSoundDeviceLeavesTheProgramSilent();
    void aLostDeviceRaisesTheErrorThatIsPassedOver();
    void theNextSoundAfterTheDeviceIsBackIsHeard();
    void reopeningIsTriedAtMostOnceASecond();
    void theReopenerKeepsToItsInterval();
    void aDeviceSlowToOpenHoldsUpNoKey();
    void aLongLossIsToldOnceWithSpeech_data();
    void aLongLossIsToldOnceWithSpeech();
    void theProgramKeepsItsTerminateSignal();
};

void SoundPlayerTest::queuedFilesReachTheDeviceInOrderWithoutAGap() {
    DiskDevice device;
    const auto first = stereoPattern(4800, 1000, 500);
    const auto second = stereoPattern(2400, -3000, 300);
    device.player->QueueFile(device.file(QStringLiteral("first.wav"), first));
    device.player->QueueFile(device.file(QStringLiteral("second.wav"), second));
    QVERIFY(waitForFrames(*device.player, kRate / 50));
    QVERIFY(!device.player->PlayingQueue());
    const qint64 beforeStart = device.player->framesDelivered();

    device.player->PlayFileQueue();
    QVERIFY(device.player->PlayingQueue());
    QVERIFY(waitUntilQueueEnds(*device.player));
    const auto heard = device.close();

    const qsizetype start = firstSound(heard);
    QVERIFY(start >= 0);
    QVERIFY2(start >= beforeStart * 2, "queued files wait for PlayFileQueue");
    QCOMPARE(matchingPrefix(heard, size_t(start), first), first.size());
    QCOMPARE(matchingPrefix(heard, size_t(start) + first.size(), second), second.size());
    QVERIFY(silentFrom(heard, size_t(start) + first.size() + second.size()));
}

void SoundPlayerTest::emptyFileQueueSilencesWithinOneBuffer() {
    DiskDevice device;
    const auto longClip = stereoPattern(2 * kRate, 2000, 700);
    device.player->QueueFile(device.file(QStringLiteral("long.wav"), longClip));
    device.player->PlayFileQueue();
    QVERIFY(waitForFrames(*device.player, kRate / 5));

    device.player->EmptyFileQueue();
    const qint64 cutAt = device.player->framesDelivered();
    QVERIFY(!device.player->PlayingQueue());
    const int buffer = device.player->bufferFrames();
    QVERIFY(waitForFrames(*device.player, 2 * qint64(buffer)));
    const auto heard = device.close();

    const qsizetype start = firstSound(heard);
    QVERIFY(start >= 0);
    const size_t played = matchingPrefix(heard, size_t(start), longClip);
    QVERIFY2(played < longClip.size(), "the clip was cut");
    const size_t end = size_t(start) + played;
    QVERIFY2(end <= size_t(cutAt + buffer) * 2, "no more than one buffer after the cut");
    QVERIFY(silentFrom(heard, end));
}

void SoundPlayerTest::playFileSoundsWithNoQueueStarted() {
    DiskDevice device;
    const auto clip = stereoPattern(2400, 500, 100);
    device.player->PlayFile(device.file(QStringLiteral("now.wav"), clip));
    QVERIFY(!device.player->PlayingQueue());
    QVERIFY(waitForFrames(*device.player, 2400 + 2 * device.player->bufferFrames()));
    const auto heard = device.close();
    const qsizetype start = firstSound(heard);
    QVERIFY(start >= 0);
    QCOMPARE(matchingPrefix(heard, size_t(start), clip), clip.size());
}

// With a cache too small for one clip, every file queued drops the one before it, the
// clip still playing included: it must still be heard to its end, then the others.
void SoundPlayerTest::aClipDroppedFromTheCacheStillPlaysToItsEnd() {
    SdlSoundPlayer::Options options;
    options.cacheBudgetBytes = 1;
    DiskDevice device({}, options);
    const auto playing = stereoPattern(kRate / 2, 1000, 400);
    device.player->QueueFile(device.file(QStringLiteral("playing.wav"), playing));
    device.player->PlayFileQueue();
    QVERIFY(waitForFrames(*device.player, kRate / 20));
    std::vector<std::vector<qint16>> after;
    for (int n = 0; n < 3; ++n) {
        after.push_back(stereoPattern(2400, -2000 - 1000 * n, 200 + n));
        device.player->QueueFile(device.file(QStringLiteral("after%1.wav").arg(n), after.back()));
    }
    QVERIFY(waitUntilQueueEnds(*device.player));
    const auto heard = device.close();

    const qsizetype start = firstSound(heard);
    QVERIFY(start >= 0);
    QCOMPARE(matchingPrefix(heard, size_t(start), playing), playing.size());
    size_t at = size_t(start) + playing.size();
    for (const auto& clip : after) {
        QCOMPARE(matchingPrefix(heard, at, clip), clip.size());
        at += clip.size();
    }
}

void SoundPlayerTest::filesOfEveryCommonKindAreConverted_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<SampleFormat>("format");
    QTest::addRow("8-bit mono 22050 Hz") << 22050 << 1 << SampleFormat::U8;
    QTest::addRow("16-bit mono 8000 Hz") << 8000 << 1 << SampleFormat::S16;
    QTest::addRow("16-bit stereo 48000 Hz") << 48000 << 2 << SampleFormat::S16;
    QTest::addRow("24-bit stereo 44100 Hz") << 44100 << 2 << SampleFormat::S24;
    QTest::addRow("32-bit mono 96000 Hz") << 96000 << 1 << SampleFormat::S32;
    QTest::addRow("float stereo 16000 Hz") << 16000 << 2 << SampleFormat::F32;
}

// A steady level in, the same level out at the device's rate: a width, sign or byte
// order read wrongly would change the level, a rate read wrongly the length.
void SoundPlayerTest::filesOfEveryCommonKindAreConverted() {
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(SampleFormat, format);
    const int frames = rate / 4;
    std::vector<qint16> samples;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(c == 0 ? 8000 : -8000);
    const DeviceFormat device{kRate, 2};
    const auto clip = decodeWave(quillory::testing::waveBytes(samples, rate, channels, format),
                                 QStringLiteral("level.wav"), device);

    QCOMPARE(clip->channels, 2);
    QVERIFY2(qAbs(clip->frames() - kRate / 4) <= kRate / 1000,
             qPrintable(QString::number(clip->frames())));
    const qsizetype middle = clip->frames() / 2 * 2;
    const int right = channels == 1 ? 8000 : -8000;
    QVERIFY2(qAbs(clip->samples[size_t(middle)] - 8000) < 160,
             qPrintable(QString::number(clip->samples[size_t(middle)])));
    QVERIFY2(qAbs(clip->samples[size_t(middle) + 1] - right) < 160,
             qPrintable(QString::number(clip->samples[size_t(middle) + 1])));
}

void SoundPlayerTest::badFilesRaiseNumberedErrors_data() {
    QTest::addColumn<QByteArray>("content"); // empty: the file is not there
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    const QByteArray wave = quillory::testing::waveBytes(stereoPattern(100, 1, 10), kRate, 2);
    QTest::addRow("missing") << QByteArray() << int(kSoundFileNotFound)
                             << "The sound file was not found";
    QTest::addRow("text, not a wave")
        << QByteArray("hello, I am not a sound") << int(kSoundFileUnreadable)
        << "The sound file could not be read";
    QTest::addRow("header cut short")
        << wave.left(30) << int(kSoundFileUnreadable) << "The sound file could not be read";
    QTest::addRow("unknown encoding")
        << QByteArray(wave).replace(20, 2, QByteArray("\x55\x00", 2)) << int(kSoundFileUnreadable)
        << "The sound file could not be read";
}

void SoundPlayerTest::badFilesRaiseNumberedErrors() {
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.wav"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    SdlSoundPlayer player;
    player.InitTransport();
    for (int call = 0; call < 2; ++call) {
        try {
            call == 0 ? player.QueueFile(path) : player.PlayFile(path);
            QFAIL("no error raised");
        } catch (const SoundError& error) {
            QCOMPARE(error.number(), number);
            const QString shown = player.ErrorString(9, number);
            QVERIFY2(shown.startsWith(text) && shown.contains(path), qPrintable(shown));
        }
    }
    QVERIFY(!player.PlayingQueue());
}

void SoundPlayerTest::callsBeforeTheStartAreRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fine.wav"));
    quillory::testing::writeWave(path, stereoPattern(100, 1, 10), kRate, 2);
    SdlSoundPlayer player;
    try {
        player.QueueFile(path);
        QFAIL("no error raised");
    } catch (const SoundError& error) {
        QCOMPARE(error.number(), int(kSoundNotStarted));
    }
    QVERIFY(!player.PlayingQueue());
}

void SoundPlayerTest::noSoundDeviceLeavesTheProgramSilent() {
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    quillory::testing::ScriptedDialogs dialogs;
    Announcer audio(dialogs);
    startSoundPlayer(audio, dialogs, productAudioFactory());
    qputenv("SDL_AUDIODRIVER", "dummy");

    QVERIFY(!audio.soundPlayerReady());
    QVERIFY(!audio.soundPlayer);
    QCOMPARE(dialogs.messages.size(), 1);
    const QString shown = dialogs.messages.first().text;
    QVERIFY2(shown.startsWith(QStringLiteral("Error ") + QString::number(kSoundNoDevice) +
                              QStringLiteral(" (No sound device could be opened")),
             qPrintable(shown));
    QVERIFY(shown.endsWith(QStringLiteral(") in procedure InitComRec of Module wrenlyModMain")));
}

// A device that stops taking samples (here a disk that is full) counts as lost: every
// call then fails with the number the program passes over without a message.
void SoundPlayerTest::aLostDeviceRaisesTheErrorThatIsPassedOver() {
    DiskDevice device(QStringLiteral("/dev/full"));
    const QString path = device.file(QStringLiteral("fine.wav"), stereoPattern(100, 1, 10));
    QDeadlineTimer deadline(5000);
    bool lost = false;
    while (!lost && !deadline.hasExpired()) {
        try {
            device.player->QueueFile(path);
            device.player->pumpSoundQueue();
        } catch (const SoundError& error) {
            QCOMPARE(error.number(), kIgnoredSoundError);
            lost = true;
            quillory::testing::ScriptedDialogs dialogs;
            Announcer(dialogs).reportSoundError(error);
            QVERIFY(dialogs.messages.isEmpty());
        }
    }
    QVERIFY(lost);
    QVERIFY(!device.player->PlayingQueue());
}

// Keys go on failing silently while no device is there; once one is back, the next
// key's sound is played on it from its start, and nothing queued before comes out late.
void SoundPlayerTest::theNextSoundAfterTheDeviceIsBackIsHeard() {
    QTemporaryDir dir;
    const auto stale = stereoPattern(2400, 300, 50);
    const auto next = stereoPattern(4800, 1000, 500);
    const QString stalePath = dir.filePath(QStringLiteral("stale.wav"));
    const QString nextPath = dir.filePath(QStringLiteral("next.wav"));
    quillory::testing::writeWave(stalePath, stale, kRate, 2);
    quillory::testing::writeWave(nextPath, next, kRate, 2);
    const QString output = dir.filePath(QStringLiteral("back.raw"));
    UnpluggableDisk disk;
    disk.unplug();
    QVERIFY(disk.loseDevice(stalePath));
    QVERIFY(disk.pressKeysUntil(stalePath, [&] { return disk.attempts().size() == 1; }));
    disk.advance(50ms);
    QCOMPARE(disk.player->unavailableFor(), 50ms);
    QVERIFY(!disk.player->PlayingQueue());

    // Plugged back, and the second is over after which an opening is tried again.
    disk.plugIn(output);
    disk.advance(1s);
    bool played = false;
    const bool back = UnpluggableDisk::repeatUntil([&] {
        try {
            disk.player->QueueFile(nextPath);
            disk.player->PlayFileQueue();
            played = true;
        } catch (const SoundError& error) {
            if (error.number() != kIgnoredSoundError)
                return true;
        }
        return played;
    });
    QVERIFY(back && played);
    QCOMPARE(disk.attempts().size(), size_t(2));
    QCOMPARE(disk.player->unavailableFor(), 0ms);
    QVERIFY(waitUntilQueueEnds(*disk.player));
    disk.player.reset();

    const auto heard = rawSamples(output);
    const qsizetype start = firstSound(heard);
    QVERIFY(start >= 0);
    QCOMPARE(matchingPrefix(heard, size_t(start), next), next.size());
    QVERIFY(silentFrom(heard, size_t(start) + next.size()));
}

// Keys keep coming while there is no device; the next opening is tried only once a
// second has passed on the player's clock, at the first key after it.
void SoundPlayerTest::reopeningIsTriedAtMostOnceASecond() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("key.wav"));
    quillory::testing::writeWave(path, stereoPattern(480, 100, 10), kRate, 2);
    UnpluggableDisk disk;
    disk.unplug();
    QVERIFY(disk.loseDevice(path));
    QVERIFY(disk.pressKeysUntil(path, [&] { return disk.attempts().size() == 1; }));
    for (int ms = 10; ms < 1000; ms += 10) {
        disk.advance(10ms);
        QVERIFY_THROWS_EXCEPTION(SoundError, disk.player->QueueFile(path));
    }
    QCOMPARE(disk.attempts().size(), size_t(1));

    disk.advance(10ms);
    QVERIFY_THROWS_EXCEPTION(SoundError, disk.player->QueueFile(path));
    QVERIFY(disk.pressKeysUntil(path, [&] { return disk.attempts().size() >= 2; }));
    const auto attempts = disk.attempts();
    QCOMPARE(attempts.size(), size_t(2));
    QCOMPARE(attempts[1] - attempts[0], 1000ms);
}

// The rule the player's reopening follows, on a clock turned by hand: one attempt at a
// time, none sooner than the interval after the last one started, and each finished
// attempt's answer handed over once.
void SoundPlayerTest::theReopenerKeepsToItsInterval() {
    std::chrono::steady_clock::time_point now{};
    DeviceReopener reopener(1s, [&] { return now; });
    int started = 0;
    QSemaphore hold;
    const auto attempt = [&](bool held) {
        return [&, held] {
            ++started;
            if (held)
                hold.acquire();
            return OpenedDevice{0, {}, 0, QStringLiteral("attempt %1").arg(started)};
        };
    };
    QVERIFY(reopener.tryStart(attempt(false)));
    reopener.wait();
    QCOMPARE(reopener.takeResult()->failure, QStringLiteral("attempt 1"));
    QVERIFY(!reopener.takeResult());
    now += 999ms;
    QVERIFY(!reopener.tryStart(attempt(false)));
    now += 1ms;
    QVERIFY(reopener.tryStart(attempt(true)));
    // Still under way long after the interval: no second one beside it.
    now += 10s;
    QVERIFY(!reopener.tryStart(attempt(false)));
    hold.release();
    reopener.wait();
    QCOMPARE(reopener.takeResult()->failure, QStringLiteral("attempt 2"));
    QVERIFY(reopener.tryStart(attempt(false)));
    reopener.wait();
    QCOMPARE(started, 3);
}

// The opening waits on a device that does not answer; the key that started it, and the
// keys after it, have already returned.
void SoundPlayerTest::aDeviceSlowToOpenHoldsUpNoKey() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("key.wav"));
    quillory::testing::writeWave(path, stereoPattern(480, 100, 10), kRate, 2);
    UnpluggableDisk disk;
    disk.unplug(true);
    QVERIFY(disk.loseDevice(path));
    QVERIFY(disk.entered.tryAcquire(1, 5000));
    for (int key = 0; key < 10; ++key)
        QVERIFY_THROWS_EXCEPTION(SoundError, disk.player->PlayFile(path));
    QVERIFY2(disk.holding(), "the keys returned while the opening was still held");
    disk.release.release();
}

void SoundPlayerTest::aLongLossIsToldOnceWithSpeech_data() {
    QTest::addColumn<QList<int>>("secondsGone"); // at each key; 0: sound works
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<int>("told");
    QTest::addRow("a short loss") << QList<int>{0, 1, 2, 0, 0} << true << 0;
    QTest::addRow("a long loss") << QList<int>{1, 2, 4, 5, 9} << true << 1;
    QTest::addRow("voice off") << QList<int>{1, 4, 9} << false << 0;
    QTest::addRow("lost, back, lost again") << QList<int>{4, 5, 0, 2, 4, 6} << true << 2;
}

// A lost device raises no message box, so speech is what tells the student that the
// silence is not the puzzle's doing.
void SoundPlayerTest::aLongLossIsToldOnceWithSpeech() {
    QFETCH(QList<int>, secondsGone);
    QFETCH(bool, selfVoicing);
    QFETCH(int, told);
    auto player = std::make_shared<quillory::testing::FakeSoundPlayer>();
    auto speech = std::make_shared<quillory::testing::FakeSpeech>();
    speech->selfVoicing = selfVoicing;
    quillory::testing::ScriptedDialogs dialogs;
    Announcer audio(dialogs);
    audio.soundPlayer = player;
    audio.speech = speech;
    audio.selfVoicing = selfVoicing;
    const QString key = QStringLiteral("/k/41.wav");
    for (int seconds : secondsGone) {
        player->unavailable = std::chrono::seconds(seconds);
        player->fileFailures.clear();
        if (seconds > 0)
            player->fileFailures.insert(key, makeSoundError(kSoundDeviceLost));
        audio.withSoundPlayer([&](SoundPlayer& sound) {
            sound.QueueFile(key);
            sound.PlayFileQueue();
        });
    }
    QCOMPARE(speech->spoken.count(kSoundLossText), told);
    QCOMPARE(speech->spoken.size(), told);
    QVERIFY(dialogs.messages.isEmpty());
}

// SDL would otherwise take over SIGTERM and SIGINT, and the program would no longer end
// when told to.
void SoundPlayerTest::theProgramKeepsItsTerminateSignal() {
    struct sigaction before {};
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    QCOMPARE(sigaction(SIGTERM, &plain, &before), 0);
    {
        SdlSoundPlayer player;
        player.InitTransport();
        struct sigaction during {};
        QCOMPARE(sigaction(SIGTERM, nullptr, &during), 0);
        QVERIFY(during.sa_handler == SIG_DFL);
    }
    QCOMPARE(sigaction(SIGTERM, &before, nullptr), 0);
}

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "tst_soundplayer.moc"
