#pragma once

#include <QString>

namespace quillory {

// The self-voicing speech component. Calls may throw RuntimeError.
class Speech {
public:
    virtual ~Speech() = default;

    virtual void startSpeech(qint32 a, const QString& b, qint32 c, qint32 d) = 0;
    virtual void speakText(const QString& text) = 0;
    virtual void endSpeech() = 0;
    virtual void speechCue() = 0;
    virtual void speechSettingsDialog() = 0;
    virtual void setSelfVoicing(bool on) = 0;
    virtual void releaseSpeech() = 0;
};

} // namespace quillory
