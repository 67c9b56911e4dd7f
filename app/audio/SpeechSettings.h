#pragma once

#include "platform/SettingKeys.h"

#include <QString>

namespace quillory {

class SettingsStore;

// How the self-voicing voice sounds. Kept in the settings store beside the other
// settings; an absent value leaves the engine's own default.
struct SpeechSettings {
    QString engine;                                   // empty: the first engine that starts
    QString voice;                                    // empty: the engine's default voice
    double rate = settings::kSpeechRate.fallback;     // -1 slowest .. 1 fastest
    double pitch = settings::kSpeechPitch.fallback;   // -1 lowest .. 1 highest
    double volume = settings::kSpeechVolume.fallback; // 0 .. 1
    // Rate, pitch and volume were chosen in Speech Settings. Until they are, an engine
    // that follows the desktop's speech setup keeps the user's own.
    bool tuned = false;

    // The same settings, wherever they came from.
    bool operator==(const SpeechSettings& other) const {
        return engine == other.engine && voice == other.voice && rate == other.rate &&
               pitch == other.pitch && volume == other.volume;
    }
};

SpeechSettings readSpeechSettings(const SettingsStore& store);
void writeSpeechSettings(SettingsStore& store, const SpeechSettings& settings);

} // namespace quillory
