#include "audio/SpeechSettings.h"

#include "platform/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

const QString kEngine = QStringLiteral("SpeechEngine");
const QString kVoice = QStringLiteral("SpeechVoice");
const QString kRate = QStringLiteral("SpeechRate");
const QString kPitch = QStringLiteral("SpeechPitch");
const QString kVolume = QStringLiteral("SpeechVolume");

QString readText(const SettingsStore& store, const QString& name) {
    QVariant value;
    store.readSetting(kSettingsKey, name, value);
    return value.toString();
}

// A number kept as text; anything unreadable keeps the default.
double readNumber(const SettingsStore& store, const QString& name, double fallback, double low,
                  double high) {
    bool ok = false;
    const double value = readText(store, name).toDouble(&ok);
    // "nan" reads as a number and passes any clamp; "inf" would be clamped to a limit the
    // user never chose. Neither is a setting.
    return ok && std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

void writeText(SettingsStore& store, const QString& name, const QString& text) {
    store.writeSetting(kSettingsKey, name, text, REG_SZ);
}

} // namespace

SpeechSettings readSpeechSettings(const SettingsStore& store) {
    SpeechSettings settings;
    settings.engine = readText(store, kEngine);
    settings.voice = readText(store, kVoice);
    settings.rate = readNumber(store, kRate, settings.rate, -1.0, 1.0);
    settings.pitch = readNumber(store, kPitch, settings.pitch, -1.0, 1.0);
    settings.volume = readNumber(store, kVolume, settings.volume, 0.0, 1.0);
    return settings;
}

void writeSpeechSettings(SettingsStore& store, const SpeechSettings& settings) {
    store.createSettingsKey(kSettingsKey);
    writeText(store, kEngine, settings.engine);
    writeText(store, kVoice, settings.voice);
    writeText(store, kRate, QString::number(settings.rate, 'f', 2));
    writeText(store, kPitch, QString::number(settings.pitch, 'f', 2));
    writeText(store, kVolume, QString::number(settings.volume, 'f', 2));
}

} // namespace quillory
