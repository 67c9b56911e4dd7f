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

void startSoundPlayer(ProgramState& state, ModalDialogs& dialogs, const AudioFactory& factory) {
    try {
        std::shared_ptr<SoundPlayer> player = factory.makeSoundPlayer();
        player->InitTransport();
        state.soundPlayer = std::move(player);
        state.soundPlayerReady = true;
    } catch (const std::exception& error) {
        state.soundPlayer.reset();
        reportModuleError(dialogs, asRuntimeError(error), "InitComRec");
    }
}

void initSpeech(ProgramState& state, const SettingsStore& settings, ModalDialogs& dialogs,
                const AudioFactory& factory, std::function<void()> speechLost) {
    try {
        state.selfVoicing = settings.value(settings::kSelfVoice);
        std::shared_ptr<Speech> speech = factory.makeSpeech();
        state.speech = speech;
        // The component stays in the state: it is the one calling, and it is released at
        // shutdown like a working one.
        speech->whenUnavailable([&state, &dialogs, speechLost](const RuntimeError& error) {
            if (!state.speechStarted)
                return;
            state.selfVoicing = false;
            state.speechStarted = false;
            reportModuleError(dialogs, error, "initSpeech");
            if (speechLost)
                speechLost();
        });
        speech->startSpeech(0, QString(), 0, 1);
        speech->setSelfVoicing(state.selfVoicing);
        state.speechStarted = true;
    } catch (const std::exception& error) {
        state.selfVoicing = false;
        state.speech.reset();
        reportModuleError(dialogs, asRuntimeError(error), "initSpeech");
    }
}

void unloadSpeech(ProgramState& state, ModalDialogs& dialogs) {
    try {
        state.selfVoicing = false;
        if (state.speech) {
            state.speech->endSpeech();
            state.speech->releaseSpeech();
        }
        state.speech.reset();
    } catch (const std::exception& error) {
        state.speech.reset();
        reportModuleError(dialogs, asRuntimeError(error), "unloadSpeech");
    }
}

void speakText(ProgramState& state, const QString& text) {
    if (state.selfVoicing && state.speech)
        state.speech->speakText(text);
}

} // namespace quillory
