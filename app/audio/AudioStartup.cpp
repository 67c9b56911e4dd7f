#include "audio/AudioStartup.h"

#include "audio/SoundPlayer.h"
#include "audio/Speech.h"
#include "platform/SettingsStore.h"

namespace quillory {
namespace {

void reportModuleError(ModalDialogs& dialogs, const RuntimeError& error, const char* procedure) {
    reportError(dialogs, error, QString::fromLatin1(procedure), ErrorOwner::MainModule);
}

RuntimeError asRuntimeError(const std::exception& error) {
    if (auto* known = dynamic_cast<const RuntimeError*>(&error))
        return *known;
    return RuntimeError::of(kErrComponentUnavailable, QString::fromLocal8Bit(error.what()));
}

} // namespace

void startSoundPlayer(Announcer& audio, ModalDialogs& dialogs, const AudioFactory& factory) {
    try {
        std::shared_ptr<SoundPlayer> player = factory.makeSoundPlayer();
        player->InitTransport();
        audio.soundPlayer = std::move(player);
    } catch (const std::exception& error) {
        audio.soundPlayer.reset();
        reportModuleError(dialogs, asRuntimeError(error), "InitComRec");
    }
}

void initSpeech(Announcer& audio, const SettingsStore& settings, ModalDialogs& dialogs,
                const AudioFactory& factory, std::function<void()> speechLost) {
    try {
        audio.selfVoicing = settings.value(settings::kSelfVoice);
        std::shared_ptr<Speech> speech = factory.makeSpeech();
        audio.speech = speech;
        // The component stays with the announcer: it is the one calling, and it is released at
        // shutdown like a working one.
        speech->whenUnavailable([&audio, &dialogs, speechLost](const RuntimeError& error) {
            if (!audio.speechStarted)
                return;
            audio.selfVoicing = false;
            audio.speechStarted = false;
            reportModuleError(dialogs, error, "initSpeech");
            if (speechLost)
                speechLost();
        });
        speech->startSpeech(0, QString(), 0, 1);
        speech->setSelfVoicing(audio.selfVoicing);
        audio.speechStarted = true;
    } catch (const std::exception& error) {
        audio.selfVoicing = false;
        audio.speech.reset();
        reportModuleError(dialogs, asRuntimeError(error), "initSpeech");
    }
}

void unloadSpeech(Announcer& audio, ModalDialogs& dialogs) {
    try {
        audio.selfVoicing = false;
        if (audio.speech) {
            audio.speech->endSpeech();
            audio.speech->releaseSpeech();
        }
        audio.speech.reset();
    } catch (const std::exception& error) {
        audio.speech.reset();
        reportModuleError(dialogs, asRuntimeError(error), "unloadSpeech");
    }
}

} // namespace quillory
