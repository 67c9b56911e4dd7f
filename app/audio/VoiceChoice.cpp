#include "audio/VoiceChoice.h"

namespace quillory {
namespace {

// The voice of the language whose country comes earliest in territories, else the first
// of the language; empty when none speaks it.
QString voiceOf(const QList<VoiceEntry>& voices, QLocale::Language language,
                const QList<QLocale::Territory>& territories) {
    const VoiceEntry* chosen = nullptr;
    qsizetype rank = territories.size();
    for (const VoiceEntry& voice : voices) {
        if (voice.locale.language() != language)
            continue;
        const qsizetype at = territories.indexOf(voice.locale.territory());
        const qsizetype voiceRank = at < 0 ? territories.size() : at;
        if (!chosen || voiceRank < rank) {
            chosen = &voice;
            rank = voiceRank;
        }
    }
    return chosen ? chosen->name : QString();
}

bool namesALanguage(const QLocale& locale) {
    return locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage;
}

} // namespace

QString defaultVoice(const QList<VoiceEntry>& voices, const QLocale& userLocale) {
    const QLocale::Territory territory = userLocale.territory();
    if (namesALanguage(userLocale)) {
        const QString own = voiceOf(voices, userLocale.language(), {territory});
        if (!own.isEmpty())
            return own;
    }
    return voiceOf(voices, QLocale::English, {territory, QLocale::UnitedStates});
}

} // namespace quillory
