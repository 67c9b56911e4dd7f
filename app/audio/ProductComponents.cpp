#include "audio/AudioStartup.h"

#include "audio/QtSpeech.h"
#include "audio/SdlSoundPlayer.h"

namespace quillory {

AudioFactory productAudioFactory() {
    return AudioFactory{[] { return std::make_unique<SdlSoundPlayer>(); },
                        [] { return std::make_unique<QtSpeech>(); }};
}

} // namespace quillory
