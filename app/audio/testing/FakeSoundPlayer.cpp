#include "audio/testing/FakeSoundPlayer.h"

namespace quillory::testing {
namespace {

QStringList withPrefix(const QStringList& calls, const QString& prefix) {
    QStringList paths;
    for (const QString& call : calls)
        if (call.startsWith(prefix))
            paths.append(call.mid(prefix.size()));
    return paths;
}

} // namespace

void FakeSoundPlayer::InitTransport() {
    calls.append(QStringLiteral("InitTransport"));
    if (initFailure)
        throw *initFailure;
}

void FakeSoundPlayer::QueueFile(const QString& path, qint16) {
    calls.append(QStringLiteral("QueueFile ") + path);
    if (fileFailures.contains(path))
        throw *fileFailures.constFind(path);
}

void FakeSoundPlayer::PlayFileQueue() {
    calls.append(QStringLiteral("PlayFileQueue"));
}

void FakeSoundPlayer::EmptyFileQueue() {
    calls.append(QStringLiteral("EmptyFileQueue"));
}

bool FakeSoundPlayer::PlayingQueue() {
    calls.append(QStringLiteral("PlayingQueue"));
    return playingFor > 0;
}

void FakeSoundPlayer::pumpSoundQueue() {
    calls.append(QStringLiteral("RunWavePump"));
    if (playingFor > 0)
        --playingFor;
}

void FakeSoundPlayer::PlayFile(const QString& path, qint16) {
    calls.append(QStringLiteral("PlayFile ") + path);
    if (fileFailures.contains(path))
        throw *fileFailures.constFind(path);
}

QString FakeSoundPlayer::ErrorString(qint16, qint32 number) {
    return errorTexts.value(number, QStringLiteral("sound error ") + QString::number(number));
}

QStringList FakeSoundPlayer::queuedFiles() const {
    return withPrefix(calls, QStringLiteral("QueueFile "));
}

QStringList FakeSoundPlayer::playedFiles() const {
    return withPrefix(calls, QStringLiteral("PlayFile "));
}

QStringList FakeSoundPlayer::actions() const {
    QStringList kept;
    for (const QString& call : calls)
        if (call != QLatin1String("PlayingQueue") && call != QLatin1String("RunWavePump"))
            kept.append(call);
    return kept;
}

} // namespace quillory::testing
