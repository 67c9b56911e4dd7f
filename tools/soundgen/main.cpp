// Generates the recorded sound files the program plays: spoken letters, numbers,
// prompts and feedback phrases with espeak-ng, and synthesized tones and tunes.
//
//   quillory-soundgen --assets <assets/sounds> --out <share/quillory> [--jobs 2]
//
// Writes the whole set afresh under --out (enu/ and common/Pellaro/...), removing wave
// files left there by an earlier run, and the same input always gives the same files.

#include "Score.h"
#include "SpeechJobs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <stdexcept>

using namespace soundgen;

namespace {

// The two speakers must be told apart at once: the second voice marks the letters of
// words already found. A lower American male voice and a brighter British female one.
const Speaker kOndo{QStringLiteral("en-us+m3"), 165, 40};
const Speaker kTamsel{QStringLiteral("en-gb-x-rp+f4"), 160, 70};

constexpr int kHighestNumber = 200;

// A folder emptied of the wave files of an earlier run, ending in "/".
QString freshFolder(const QString& path) {
    QDir dir(path);
    if (!dir.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + path.toStdString());
    for (const QString& old : dir.entryList({QStringLiteral("*.wav")}, QDir::Files))
        dir.remove(old);
    return dir.absolutePath() + QLatin1Char('/');
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

int renderTunes(const QString& scores, const QString& output) {
    const QString folder = freshFolder(output);
    const QDir dir(scores);
    const QStringList files = dir.entryList({QStringLiteral("*.score")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        try {
            const Pcm pcm = renderScore(parseScore(readText(dir.filePath(name))));
            writeWave(folder + QFileInfo(name).completeBaseName() + QStringLiteral(".wav"), pcm);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(dir.filePath(name).toStdString() + ": " + error.what());
        }
    }
    return int(files.size());
}

std::vector<SpeechJob> speechJobs(const QString& assets, const QString& out) {
    const QString pellaro = out + QStringLiteral("/common/Pellaro/ENU/");
    const Table letterNames = readTable(assets + QStringLiteral("/letter-names.txt"));
    std::vector<SpeechJob> jobs;
    auto add = [&jobs](std::vector<SpeechJob> more) {
        jobs.insert(jobs.end(), more.begin(), more.end());
    };
    add(letterJobs(kOndo, freshFolder(pellaro + QStringLiteral("Keys/Ondo/Norm")), letterNames));
    add(letterJobs(kTamsel, freshFolder(pellaro + QStringLiteral("Keys/Tamsel/Norm")),
                   letterNames));
    add(numberJobs(kOndo, freshFolder(pellaro + QStringLiteral("nums/Ondo")), kHighestNumber));
    add(phraseJobs(kOndo, freshFolder(out + QStringLiteral("/enu")),
                   readTable(assets + QStringLiteral("/prompts.txt"))));
    add(phraseJobs(kOndo, freshFolder(pellaro + QStringLiteral("Ondo/GoodNews")),
                   readTable(assets + QStringLiteral("/good-news.txt"))));
    add(phraseJobs(kOndo, freshFolder(pellaro + QStringLiteral("Ondo/BadNews")),
                   readTable(assets + QStringLiteral("/bad-news.txt"))));
    return jobs;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("assets"), QStringLiteral("Sound scripts folder."), QStringLiteral("dir")});
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("Data folder to fill."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("jobs"), QStringLiteral("Recordings run at once."),
                      QStringLiteral("n"), QStringLiteral("2")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("assets")) || !parser.isSet(QStringLiteral("out")))
        parser.showHelp(2);
    const QString assets = parser.value(QStringLiteral("assets"));
    const QString out = QDir(parser.value(QStringLiteral("out"))).absolutePath();

    try {
        QElapsedTimer timer;
        timer.start();
        const QString common = out + QStringLiteral("/common/Pellaro/");
        int tunes = renderTunes(assets + QStringLiteral("/tunes/good"), common + "Sounds/Good");
        tunes += renderTunes(assets + QStringLiteral("/tunes/bad"), common + "Sounds/Bad");
        tunes += renderTunes(assets + QStringLiteral("/tunes/endings"), common + "Ditties/Endings");
        const auto jobs = speechJobs(assets, out);
        runSpeechJobs(jobs, parser.value(QStringLiteral("jobs")).toInt());
        std::printf("quillory-soundgen: %d tunes and %zu spoken clips in %.1f s\n", tunes,
                    jobs.size(), double(timer.elapsed()) / 1000.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillory-soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
