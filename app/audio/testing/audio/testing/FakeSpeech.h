#pragma once

#include "audio/Speech.h"
#include "platform/RuntimeError.h"

#include <QStringList>

#include <optional>

namespace quillory::testing {

// A speech component that says nothing and records every call, in order, as
// "startSpeech", "speakText <text>", "speakAsked <text>", "setSelfVoicing on" / "setSelfVoicing
// off", "endSpeech", "speechCue", "speechSettingsDialog", "releaseSpeech". Like the real one it
// speaks only while its self-voicing mode is on; spoken() lists what it said.
class FakeSpeech : public Speech {
public:
    void startSpeech(qint32 a, const QString& b, qint32 c, qint32 d) override;
    void speakText(const QString& text) override;
    void speakAsked(const QString& text) override;
    void endSpeech() override;
    void speechCue() override;
    void speechSettingsDialog() override;
    void setSelfVoicing(bool on) override;
    void releaseSpeech() override;

    QStringList calls;
    QStringList spoken;
    bool selfVoicing = false;
    std::optional<RuntimeError> startFailure; // thrown by startSpeech
    bool unavailable = false;                 // its engine is gone: speakAsked throws
};

} // namespace quillory::testing
