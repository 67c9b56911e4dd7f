#pragma once

#include "audio/SoundPlayer.h"

#include <QString>

namespace quillory {

// The numbers a sound call fails with. They share the player's own error range so a
// message names the player, not the program, as the source.
enum SoundErrorNumber : qint32 {
    // The file named does not exist.
    kSoundFileNotFound = static_cast<qint32>(0x80040411u),
    // The file exists but is not a wave file the player can decode.
    kSoundFileUnreadable = static_cast<qint32>(0x80040412u),
    // No sound device could be opened at start.
    kSoundNoDevice = static_cast<qint32>(0x80040413u),
    // A call came before InitTransport or after the player was shut.
    kSoundNotStarted = static_cast<qint32>(0x80040414u),
    // The device went away while the program ran (a headset unplugged, the sound
    // server restarted). Every later key would fail the same way and the student can do
    // nothing about it mid-puzzle, so this is the one the program passes over silently.
    kSoundDeviceLost = kIgnoredSoundError,
};

// The standard text of a sound error number, without the detail of one case.
QString soundErrorText(qint32 number);

// A sound error whose text is the standard one followed by what went wrong this time.
SoundError makeSoundError(SoundErrorNumber number, const QString& detail = {});

} // namespace quillory
