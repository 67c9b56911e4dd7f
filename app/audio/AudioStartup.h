#pragma once

#include "audio/Announcer.h"
#include "platform/ModalDialogs.h"

#include <functional>
#include <memory>

namespace quillory {

class SettingsStore;
class SoundPlayer;
class Speech;

// How the program gets its two outside components; tests hand in fakes.
struct AudioFactory {
    std::function<std::unique_ptr<SoundPlayer>()> makeSoundPlayer;
    std::function<std::unique_ptr<Speech>()> makeSpeech;
};

// The product's real components.
AudioFactory productAudioFactory();

// Start-up and shutdown of the sound player and the speech component. Each reports its
// own errors in a message box and leaves its ready flag clear.
void startSoundPlayer(Announcer& audio, ModalDialogs& dialogs, const AudioFactory& factory);
// The speech component may find out only later that it cannot speak: the error is then
// reported the same way, self-voicing goes off, and speechLost is called, once. audio and
// dialogs must outlive the component.
void initSpeech(Announcer& audio, const SettingsStore& settings, ModalDialogs& dialogs,
                const AudioFactory& factory, std::function<void()> speechLost = {});
void unloadSpeech(Announcer& audio, ModalDialogs& dialogs);

} // namespace quillory
