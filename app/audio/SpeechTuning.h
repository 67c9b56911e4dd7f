#pragma once

#include "audio/SpeechSettings.h"

#include <QStringList>

#include <functional>

namespace quillory {

// What the speech settings dialog may ask of the speech component: which engines and
// voices there are, and to try settings out live before they are kept. Nothing here
// waits for the engine: the lists are what the component last heard from it, and the
// answer to an engine change comes later, through the listener.
class SpeechTuning {
public:
    enum class Change {
        Ready,         // the engine came up: the lists are known
        EngineChanged, // the engine asked for is in use, with its own voices
        EngineRefused, // the engine asked for did not start; the one in use stays
    };
    using Listener = std::function<void(Change change)>;

    virtual ~SpeechTuning() = default;

    // False while the engine is still starting: the lists are empty until then.
    virtual bool ready() const = 0;
    // Engines installed on this machine.
    virtual QStringList engines() const = 0;
    // Voices of the engine in use.
    virtual QStringList voices() const = 0;
    virtual SpeechSettings current() const = 0;
    // Switches to these settings. Voice, rate, pitch and volume are taken at once; a
    // change of engine is answered through the listener.
    virtual void apply(const SpeechSettings& settings) = 0;
    // Says a sample text whether or not self-voicing is on.
    virtual void preview(const QString& text) = 0;
    // The one listener (the open dialog); an empty one removes it. Called on the thread
    // that made the component.
    virtual void setListener(Listener listener) = 0;
};

} // namespace quillory
