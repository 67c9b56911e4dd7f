#include "audio/AudioStartup.h"

#include "audio/SoundPlayer.h"
#include "audio/Speech.h"

namespace quillory {

// The real sound player and speech component are not built yet: asking for either
// fails the way a missing component does, so the program runs silent and says so.
AudioFactory productAudioFactory() {
    return AudioFactory{
        []() -> std::unique_ptr<SoundPlayer> {
            throw RuntimeError::of(kErrComponentUnavailable, QStringLiteral("the sound player is not built yet"));
        },
        []() -> std::unique_ptr<Speech> {
            throw RuntimeError::of(kErrComponentUnavailable, QStringLiteral("the speech component is not built yet"));
        }};
}

} // namespace quillory
