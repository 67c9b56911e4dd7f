#pragma once

#include "audio/SpeechSettings.h"
#include "audio/VoiceChoice.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace quillory {

// One speech engine as the speech thread drives it: it says a text, stops its own speech,
// lists its voices and takes a voice and tuning; it reports when a text begins and ends.
// Made, called and destroyed on the speech thread.
class VoiceOutput : public QObject {
    Q_OBJECT
public:
    using LanguageWanted = std::function<bool(const QLocale& locale)>;

    ~VoiceOutput() override = default;

    virtual QString engine() const = 0;
    // The voices of the languages wanted, in the engine's order.
    virtual QList<VoiceEntry> voices(const LanguageWanted& wanted) = 0;
    virtual void say(const QString& text) = 0;
    // Cuts off this program's speech, never anyone else's.
    virtual void stop() = 0;
    // A new text cuts off the one being said without a stop.
    virtual bool replacesTextBeingSaid() const = 0;
    // The engine takes its voice and tuning from the desktop's speech setup: the program
    // picks no voice and sends no tuning of its own unless the user chose them.
    virtual bool followsDesktop() const = 0;
    // The voice of that name (none: the engine's own) and the tuning.
    virtual void tune(const QString& voice, const SpeechSettings& settings) = 0;

signals:
    void begun();
    void ended();
    // The text could not be read; the engine speaks on.
    void failed();
    // Nothing more will be heard.
    void broke(const QString& description);
};

} // namespace quillory
