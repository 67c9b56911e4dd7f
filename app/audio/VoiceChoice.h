#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace quillory {

// A voice as an engine lists it: its name and the language it speaks.
struct VoiceEntry {
    QString name;
    QLocale locale;
};

// The voice to speak with when the user has chosen none: one of the user's language, else
// an English one, so that a C or POSIX locale (whose language no voice speaks) is read in
// English rather than in whatever voice the engine lists first. Among voices of one
// language, the user's country comes first (for English without one, the United States),
// then the order listed. Empty when there is neither, which keeps the engine's own default.
QString defaultVoice(const QList<VoiceEntry>& voices, const QLocale& userLocale);

} // namespace quillory
