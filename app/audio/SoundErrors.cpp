#include "audio/SoundErrors.h"

namespace quillory {

QString soundErrorText(qint32 number) {
    switch (number) {
    case kSoundFileNotFound:
        return QStringLiteral("The sound file was not found");
    case kSoundFileUnreadable:
        return QStringLiteral("The sound file could not be read");
    case kSoundNoDevice:
        return QStringLiteral("No sound device could be opened");
    case kSoundNotStarted:
        return QStringLiteral("The sound player has not been started");
    case kSoundDeviceLost:
        return QStringLiteral("The sound device has stopped");
    }
    return QStringLiteral("Unknown sound error");
}

SoundError makeSoundError(SoundErrorNumber number, const QString& detail) {
    QString text = soundErrorText(number);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return SoundError(number, text);
}

} // namespace quillory
