#pragma once

#include <QString>

#include <functional>

namespace quillory {

class RuntimeError;

// The self-voicing speech component. Calls may throw RuntimeError.
class Speech {
public:
    using UnavailableReport = std::function<void(const RuntimeError& error)>;

    virtual ~Speech() = default;

    virtual void startSpeech(qint32 a, const QString& b, qint32 c, qint32 d) = 0;
    virtual void speakText(const QString& text) = 0;
    // Speaks whether self-voicing is on or not: for a text the student asked to hear.
    virtual void speakAsked(const QString& text) = 0;
    virtual void endSpeech() = 0;
    virtual void speechCue() = 0;
    virtual void speechSettingsDialog() = 0;
    virtual void setSelfVoicing(bool on) = 0;
    virtual void releaseSpeech() = 0;

    // A component that starts in the background learns only later that it cannot speak
    // (its engine did not come up, or stopped answering); it then calls report once, on
    // the thread that made it. A component that knows at once throws from startSpeech
    // instead and never calls it.
    virtual void whenUnavailable(UnavailableReport report) { (void)report; }
};

} // namespace quillory
