#pragma once

#include "audio/Speech.h"
#include "audio/SpeechTuning.h"
#include "platform/SettingsStore.h"

#include <QStringList>

#include <functional>
#include <memory>

class QTextToSpeech;

namespace quillory {

// The engines to try at start, in order: the one kept in the settings, then the
// default order, each once, leaving out any not installed.
QStringList speechEngineCandidates(const QString& stored, const QStringList& order,
                                   const QStringList& installed);

// The self-voicing component over Qt TextToSpeech. It starts the engine kept in the
// settings, else the first of its engine order that comes up, and speaks only while its
// self-voicing mode is on.
class QtSpeech final : public Speech, public SpeechTuning {
public:
    using SettingsDialog = std::function<void(QtSpeech&)>;

    // speech-dispatcher first: it follows the desktop's own speech setup; flite needs no
    // daemon and serves where speech-dispatcher is not running.
    static QStringList defaultEngineOrder();

    explicit QtSpeech(SettingsStore store = SettingsStore(),
                      QStringList engineOrder = defaultEngineOrder());
    ~QtSpeech() override;

    // The constant arguments of the start-up call carry nothing here. Throws RuntimeError
    // when no engine can be started.
    void startSpeech(qint32 a, const QString& b, qint32 c, qint32 d) override;
    void speakText(const QString& text) override;
    void endSpeech() override;
    // Nothing to do: the component keeps no state that a rebuilt puzzle makes stale.
    void speechCue() override;
    // Opens the dialog the window installed; without one it does nothing.
    void speechSettingsDialog() override;
    void setSelfVoicing(bool on) override;
    void releaseSpeech() override;

    QStringList engines() const override;
    QStringList voices() const override;
    SpeechSettings current() const override { return settings_; }
    bool apply(const SpeechSettings& settings) override;
    void preview(const QString& text) override;

    void setSettingsDialog(SettingsDialog dialog) { dialog_ = std::move(dialog); }
    SettingsStore& settingsStore() { return store_; }
    bool selfVoicing() const { return selfVoicing_; }
    // The engine in use, empty before start or after release.
    QString engine() const;

private:
    std::unique_ptr<QTextToSpeech> startEngine(const QString& name) const;
    // By value: callers pass the settings it overwrites.
    void tune(SpeechSettings settings);

    SettingsStore store_;
    QStringList engineOrder_;
    std::unique_ptr<QTextToSpeech> speech_;
    SpeechSettings settings_;
    bool selfVoicing_ = false;
    SettingsDialog dialog_;
};

} // namespace quillory
