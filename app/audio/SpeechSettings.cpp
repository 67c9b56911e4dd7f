#include "audio/SpeechSettings.h"

#include "platform/SettingsStore.h"

namespace quillory {

SpeechSettings readSpeechSettings(const SettingsStore& store) {
    SpeechSettings speech;
    speech.engine = store.value(settings::kSpeechEngine);
    speech.voice = store.value(settings::kSpeechVoice);
    speech.rate = store.value(settings::kSpeechRate);
    speech.pitch = store.value(settings::kSpeechPitch);
    speech.volume = store.value(settings::kSpeechVolume);
    speech.tuned = store.stored(settings::kSpeechRate).has_value() ||
                   store.stored(settings::kSpeechPitch).has_value() ||
                   store.stored(settings::kSpeechVolume).has_value();
    return speech;
}

void writeSpeechSettings(SettingsStore& store, const SpeechSettings& speech) {
    store.createSettingsKey(kSettingsKey);
    store.setValue(settings::kSpeechEngine, speech.engine);
    store.setValue(settings::kSpeechVoice, speech.voice);
    store.setValue(settings::kSpeechRate, speech.rate);
    store.setValue(settings::kSpeechPitch, speech.pitch);
    store.setValue(settings::kSpeechVolume, speech.volume);
}

} // namespace quillory
