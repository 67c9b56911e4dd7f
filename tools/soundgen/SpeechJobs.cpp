#include "SpeechJobs.h"

#include "Shaping.h"
#include "Wave.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QProcess>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace soundgen {
namespace {

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString spelled(QChar character) {
    return QStringLiteral("<say-as interpret-as=\"characters\">") + escaped(QString(character)) +
           QStringLiteral("</say-as>");
}

QByteArray synthesize(const SpeechJob& job) {
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), job.speaker.espeakVoice, QStringLiteral("-s"),
                  QString::number(job.speaker.wordsPerMinute), QStringLiteral("-p"),
                  QString::number(job.speaker.pitch), QStringLiteral("-b"), QStringLiteral("1"),
                  QStringLiteral("-m"), QStringLiteral("--stdout"),
                  QStringLiteral("<speak>") + job.ssml + QStringLiteral("</speak>")});
    if (!espeak.waitForFinished(60000) || espeak.exitStatus() != QProcess::NormalExit ||
        espeak.exitCode() != 0)
        throw std::runtime_error("espeak-ng failed for " + job.output.toStdString() + ": " +
                                 espeak.readAllStandardError().toStdString() +
                                 espeak.errorString().toStdString());
    return espeak.readAllStandardOutput();
}

void record(const SpeechJob& job) {
    Pcm pcm = readWave(synthesize(job));
    trimSilence(pcm);
    if (pcm.samples.empty())
        throw std::runtime_error("espeak-ng said nothing for " + job.output.toStdString());
    normalizePeak(pcm);
    fadeEdges(pcm);
    writeWave(job.output, pcm);
}

} // namespace

// Control characters cannot be typed into a cell. Format characters such as the soft
// hyphen can, so they get a file although nothing shows where they are.
bool hasLetterFile(QChar character) {
    return character.category() != QChar::Other_Control;
}

Table readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    Table table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            throw std::runtime_error("no tab in line of " + path.toStdString() + ": " +
                                     line.toStdString());
        table.append({line.left(tab), line.mid(tab + 1).trimmed()});
    }
    return table;
}

std::vector<SpeechJob> letterJobs(const Speaker& speaker, const QString& folder,
                                  const Table& names) {
    auto textFor = [&names](const QString& code) {
        for (const auto& [key, text] : names)
            if (key == code)
                return escaped(text);
        return QString();
    };
    std::vector<SpeechJob> jobs;
    QStringList codes;
    for (int byte = 0x20; byte <= 0xff; ++byte) {
        const QChar character = quillory::fromCodePage(QByteArray(1, char(byte))).at(0);
        if (!hasLetterFile(character))
            continue;
        const QString code = QString::number(byte, 16).toUpper();
        const QString named = textFor(code);
        jobs.push_back({folder + code + QStringLiteral(".wav"), speaker,
                        named.isEmpty() ? spelled(character) : named});
        codes.append(code);
    }
    for (const auto& [key, text] : names)
        if (!codes.contains(key))
            jobs.push_back({folder + key + QStringLiteral(".wav"), speaker, escaped(text)});
    return jobs;
}

std::vector<SpeechJob> numberJobs(const Speaker& speaker, const QString& folder, int highest) {
    std::vector<SpeechJob> jobs;
    // The full stop gives the falling close of a phrase, the comma the rising tone of a
    // phrase that goes on ("12," before "A").
    for (int n = 0; n <= highest; ++n) {
        const QString number = QString::number(n);
        jobs.push_back({folder + number + QStringLiteral("t.wav"), speaker, number + '.'});
        jobs.push_back({folder + number + QStringLiteral("p.wav"), speaker, number + ','});
    }
    return jobs;
}

std::vector<SpeechJob> phraseJobs(const Speaker& speaker, const QString& folder,
                                  const Table& phrases) {
    std::vector<SpeechJob> jobs;
    for (const auto& [key, text] : phrases)
        jobs.push_back({folder + key + QStringLiteral(".wav"), speaker, escaped(text)});
    return jobs;
}

void runSpeechJobs(const std::vector<SpeechJob>& jobs, int parallel) {
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                record(jobs[i]);
            } catch (const std::exception& error) {
                const std::lock_guard lock(failureLock);
                if (failure.empty())
                    failure = error.what();
                next = jobs.size();
            }
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < std::max(parallel, 1); ++w)
        workers.emplace_back(worker);
    for (std::thread& thread : workers)
        thread.join();
    if (!failure.empty())
        throw std::runtime_error(failure);
}

} // namespace soundgen
