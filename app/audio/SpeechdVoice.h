#pragma once

#include "audio/VoiceOutput.h"

#include <memory>

namespace quillory {

// speech-dispatcher, through its own client library. A screen reader usually speaks
// through the same server, so this voice keeps to itself: it cancels only its own
// messages, never all of the server's, and it leaves the voice, rate, pitch and volume the
// user set for the server alone unless the user chose others in Speech Settings.
class SpeechdVoice final : public VoiceOutput {
public:
    // Null, with the reason in problem, when the server cannot be reached.
    static std::unique_ptr<SpeechdVoice> open(QString* problem);
    ~SpeechdVoice() override;

    QString engine() const override { return QStringLiteral("speechd"); }
    QList<VoiceEntry> voices(const LanguageWanted& wanted) override;
    void say(const QString& text) override;
    void stop() override;
    bool replacesTextBeingSaid() const override { return false; }
    bool followsDesktop() const override { return true; }
    void tune(const QString& voice, const SpeechSettings& settings) override;

private:
    // The library's connection is an unnamed type: it is kept untyped here.
    explicit SpeechdVoice(void* connection);
    static void notified(int type);

    void* connection_;
    QString voice_;       // the voice last chosen, empty: the server's own
    SpeechSettings sent_; // the tuning last sent
};

} // namespace quillory
