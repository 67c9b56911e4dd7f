#pragma once

#include "audio/VoiceOutput.h"

#include <QVoice>

#include <memory>

class QTextToSpeech;

namespace quillory {

// An engine of Qt TextToSpeech (flite, and any other plugin installed).
class QtVoice final : public VoiceOutput {
public:
    // Null when the engine does not start or reports a problem.
    static std::unique_ptr<QtVoice> open(const QString& name);
    ~QtVoice() override;

    QString engine() const override;
    QList<VoiceEntry> voices(const LanguageWanted& wanted) override;
    void say(const QString& text) override;
    void stop() override;
    bool replacesTextBeingSaid() const override;
    bool followsDesktop() const override { return false; }
    void tune(const QString& voice, const SpeechSettings& settings) override;

private:
    struct Listed {
        QVoice voice;
        QLocale locale;
    };

    explicit QtVoice(std::unique_ptr<QTextToSpeech> speech);
    void stateChanged(int state);

    std::unique_ptr<QTextToSpeech> speech_;
    QList<Listed> listed_;
};

} // namespace quillory
