#pragma once

#include "audio/SpeechSettings.h"

#include <QStringList>

namespace quillory {

// What the speech settings dialog may ask of the speech component: which engines and
// voices there are, and to try settings out live before they are kept.
class SpeechTuning {
public:
    virtual ~SpeechTuning() = default;

    // Engines installed on this machine.
    virtual QStringList engines() const = 0;
    // Voices of the engine in use.
    virtual QStringList voices() const = 0;
    virtual SpeechSettings current() const = 0;
    // Switches to these settings at once; false (and nothing changed) when the engine
    // cannot be started.
    virtual bool apply(const SpeechSettings& settings) = 0;
    // Says a sample text whether or not self-voicing is on.
    virtual void preview(const QString& text) = 0;
};

} // namespace quillory
