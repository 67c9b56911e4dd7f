#include "audio/AudioMenuCommands.h"
#include "audio/SdlSoundPlayer.h"
#include "audio/SoundPaths.h"
#include "audio/WaveLoader.h"
#include "model/MainFormModel.h"
#include "platform/AppPaths.h"
#include "platform/SettingsStore.h"
#include "platform/TextCodec.h"
#include "testing/ScriptedDialogs.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quillory;

namespace {

// Clips are decoded to this rate before they are measured, so frames divided by 48000 are seconds.
// The last test uses the player's own format instead.
const DeviceFormat kDevice{48000, 2};

// Codes are the byte in upper-case hex, such as 41 or E9; starting at 0x20 keeps them at two
// digits without padding. The range holds 224 bytes, so with 38s added, the 219 asked for below
// allows at most six to be left out.
QStringList letterCodes() {
    QStringList codes;
    // Every character a cell can hold, so the soft hyphen too; not the control characters.
    for (int byte = 0x20; byte <= 0xff; ++byte)
        if (fromCodePage(QByteArray(1, char(byte))).at(0).category() != QChar::Other_Control)
            codes.append(QString::number(byte, 16).toUpper());
    codes.append(QStringLiteral("38s"));
    return codes;
}

QStringList letterFiles(LetterVoice voice) {
    QStringList files;
    for (const QString& code : letterCodes())
        files.append(letterFile(code, voice));
    return files;
}

QStringList numberFiles() {
    QStringList files;
    // Both ends count: 201 numbers in two forms make the 402 files of the data row.
    for (int n = 0; n <= 200; ++n) {
        files.append(numberFile(QString::number(n), NumberForm::PhraseEnd));
        files.append(numberFile(QString::number(n), NumberForm::Continued));
    }
    return files;
}

QStringList promptFiles() {
    QStringList files;
    for (const char* name :
         {"on", "off", "congrats", "YouGot", "OutOf", "words", "atedge", "out", "letters"})
        files.append(promptFile(QString::fromLatin1(name)));
    return files;
}

// Lists what the folder really holds, so for these rows the least count does the checking: a
// missing folder gives an empty list.
QStringList folderFiles(FeedbackFolder folder) {
    QStringList files;
    const QDir dir(feedbackFolder(folder));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

// The fundamental of the loudest stretch of a clip, by autocorrelation: enough to tell
// a low voice from a high one.
double fundamental(const WaveClip& clip) {
    std::vector<double> mono;
    for (qsizetype f = 0; f < clip.frames(); ++f)
        mono.push_back(clip.samples[size_t(f * clip.channels)]);
    // 40 ms, or 1920 frames. A clip shorter than two windows gives 0 instead of a pitch.
    const size_t window = size_t(kDevice.rate) / 25;
    if (mono.size() < window * 2)
        return 0;
    size_t loudest = 0;
    double best = -1;
    for (size_t at = 0; at + window < mono.size(); at += window / 2) {
        double energy = 0;
        for (size_t i = at; i < at + window; ++i)
            energy += mono[i] * mono[i];
        if (energy > best)
            best = energy, loudest = at;
    }
    size_t bestLag = 0;
    double bestScore = -1e300;
    // Lags of 120 to 799 frames cover 400 Hz down to just above 60 Hz; a best lag of 240 means
    // 48000 / 240 = 200 Hz.
    for (size_t lag = size_t(kDevice.rate) / 400; lag < size_t(kDevice.rate) / 60; ++lag) {
        double score = 0;
        for (size_t i = loudest; i + lag < loudest + window; ++i)
            score += mono[i] * mono[i + lag];
        // A longer lag leaves fewer products to add, 1800 at lag 120 but 1121 at 799, so the mean
        // is compared, not the sum.
        score /= double(window - lag);
        if (score > bestScore)
            bestScore = score, bestLag = lag;
    }
    return double(kDevice.rate) / double(bestLag);
}

double medianFundamental(LetterVoice voice) {
    std::vector<double> pitches;
    for (const char* code : {"41", "45", "4F", "55", "4D", "4E", "52"})
        pitches.push_back(
            fundamental(*loadWaveFile(letterFile(QString::fromLatin1(code), voice), kDevice)));
    // The middle of seven pitches, so a single clip misjudged by an octave cannot drag the result
    // along.
    std::sort(pitches.begin(), pitches.end());
    return pitches[pitches.size() / 2];
}

} // namespace

class SoundFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyNamedFileIsThereAndPlays_data();
    void everyNamedFileIsThereAndPlays();
    void theTwoVoicesAreToldApart();
    void feedbackMenuPlaysTheOnAndOffFilesThroughTheDevice();
};

void SoundFilesTest::initTestCase() {
    // Values inherited from the shell must not reach the tests. If the check below fails, Qt Test
    // runs none of the other tests.
    qunsetenv("QUILLORY_DATA_DIR");
    qunsetenv("QUILLORY_SOUND_ROOT");
    QVERIFY2(QDir(programFolder() + QStringLiteral("/enu")).exists(),
             qPrintable(programFolder() + " holds no generated sound files"));
}

void SoundFilesTest::everyNamedFileIsThereAndPlays_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<double>("shortest"); // seconds
    QTest::addColumn<double>("longest");
    QTest::addRow("letters, first voice") << letterFiles(LetterVoice::First) << 219 << 0.1 << 2.5;
    QTest::addRow("letters, second voice") << letterFiles(LetterVoice::Second) << 219 << 0.1 << 2.5;
    QTest::addRow("numbers") << numberFiles() << 402 << 0.1 << 2.0;
    QTest::addRow("prompts") << promptFiles() << 9 << 0.1 << 4.0;
    QTest::addRow("praise") << folderFiles(FeedbackFolder::GoodNewsVoices) << 5 << 0.2 << 3.0;
    QTest::addRow("encouragement") << folderFiles(FeedbackFolder::BadNewsVoices) << 4 << 0.2 << 3.0;
    QTest::addRow("right sounds") << folderFiles(FeedbackFolder::GoodSounds) << 3 << 0.1 << 1.5;
    QTest::addRow("wrong sounds") << folderFiles(FeedbackFolder::BadSounds) << 3 << 0.1 << 1.5;
    QTest::addRow("ending tunes") << folderFiles(FeedbackFolder::Endings) << 3 << 2.0 << 8.0;
}

void SoundFilesTest::everyNamedFileIsThereAndPlays() {
    QFETCH(QStringList, files);
    QFETCH(int, atLeast);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    QVERIFY2(files.size() >= atLeast, qPrintable(QString::number(files.size())));
    for (const QString& path : files) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const auto clip = loadWaveFile(path, kDevice);
        const double seconds = double(clip->frames()) / kDevice.rate;
        QVERIFY2(seconds >= shortest && seconds <= longest,
                 qPrintable(path + ": " + QString::number(seconds) + " s"));
    }
}

void SoundFilesTest::theTwoVoicesAreToldApart() {
    const double first = medianFundamental(LetterVoice::First);
    const double second = medianFundamental(LetterVoice::Second);
    QVERIFY2(second > first * 1.5,
             qPrintable(QStringLiteral("%1 Hz and %2 Hz").arg(first).arg(second)));
}

// The Feedback command through the real player: what the device is handed is exactly
// the recorded off file, then the on file.
void SoundFilesTest::feedbackMenuPlaysTheOnAndOffFilesThroughTheDevice() {
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("device.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
    auto player = std::make_shared<SdlSoundPlayer>();
    player->InitTransport();
    qputenv("SDL_AUDIODRIVER", "dummy");
    MainFormModel form;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.reg")));
    testing::ScriptedDialogs dialogs;
    Announcer audio(dialogs);
    audio.soundPlayer = player;
    audio.feedback = true;
    form.menu.mnuViewFeedBack->setChecked(true);

    const auto off = loadWaveFile(promptFile(QStringLiteral("off")), player->deviceFormat());
    const auto on = loadWaveFile(promptFile(QStringLiteral("on")), player->deviceFormat());
    // Each sound is let play to its end before the next click, which would cut it.
    auto clickAndListen = [&](const WaveClip& clip) {
        const qint64 until = player->framesDelivered() + clip.frames() + 2 * player->bufferFrames();
        toggleFeedback(audio, *form.menu.mnuViewFeedBack, settings);
        QDeadlineTimer deadline(10000);
        while (player->framesDelivered() < until && !deadline.hasExpired())
            player->pumpSoundQueue();
    };
    clickAndListen(*off);
    clickAndListen(*on);
    audio.soundPlayer.reset();
    player.reset();
    QVERIFY(dialogs.messages.isEmpty());

    QFile file(raw);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto* heard = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    qsizetype at = 0;
    for (const WaveClip* clip : {off.get(), on.get()}) {
        // Both start from silence, so the first sound heard is the clip's first sound.
        const auto sound = std::find_if(clip->samples.begin(), clip->samples.end(),
                                        [](qint16 s) { return s != 0; });
        while (at < count && heard[at] == 0)
            ++at;
        QVERIFY(at + (clip->samples.end() - sound) <= count);
        QVERIFY(std::equal(sound, clip->samples.end(), heard + at));
        at += clip->samples.end() - sound;
    }
}

QTEST_MAIN(SoundFilesTest)
#include "tst_soundfiles.moc"
