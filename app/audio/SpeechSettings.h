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

    bool operator==(const SpeechSettings&) const = default;
};

SpeechSettings readSpeechSettings(const SettingsStore& store);
void writeSpeechSettings(SettingsStore& store, const SpeechSettings& settings);

} // namespace quillory
