// How much memory the sound player holds once every recorded file has been played.
// Run by hand, with the recorded files built:
//   SDL_AUDIODRIVER=dummy build/bin/sound_memory_run [folder]
// The folder defaults to the program folder (share/quillory beside bin/). Each file is
// played once through the real player, the way keys play them, and the resident memory
// is read from the kernel before, at the end and at its highest.

#include "audio/SdlSoundPlayer.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using namespace quillory;

namespace {

// A "Vm..." line of /proc/self/status, in kilobytes.
qint64 statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

QStringList waveFiles(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : programFolder();
    const QStringList files = waveFiles(folder);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no wave files under %s\n", qPrintable(folder));
        return 1;
    }
    SdlSoundPlayer player;
    player.InitTransport();
    const qint64 before = statusKilobytes("VmRSS");
    QElapsedTimer timer;
    timer.start();
    int failed = 0;
    for (const QString& path : files) {
        try {
            player.PlayFile(path);
        } catch (const SoundError& error) {
            ++failed;
            std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        }
    }
    std::printf("%lld files played (%d failed) in %.2f s\n", qlonglong(files.size()), failed,
                double(timer.elapsed()) / 1000);
    std::printf("resident: %.1f MB with the player started, %.1f MB after, %.1f MB at most\n",
                double(before) / 1024, double(statusKilobytes("VmRSS")) / 1024,
                double(statusKilobytes("VmHWM")) / 1024);
    return failed == 0 ? 0 : 1;
}
