#pragma once

#include "audio/Announcer.h"
#include "audio/SpeechSettings.h"
#include "audio/SpeechTuning.h"
#include "platform/SettingsStore.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QSlider;

namespace quillory {

// The speech settings: engine, voice, rate, pitch and volume. Every change is heard at
// once; OK keeps the choices in the settings store, Cancel goes back to how it was.
class SpeechSettingsDialog : public QDialog {
    Q_OBJECT
public:
    SpeechSettingsDialog(SpeechTuning& tuning, SettingsStore store, QWidget* parent = nullptr);
    ~SpeechSettingsDialog() override;

    void accept() override;
    void reject() override;

    // What a test button says.
    static QString sampleText();

private:
    void buildControls();
    void showSettings(const SpeechSettings& settings);
    void fillVoices(const QString& chosen);
    SpeechSettings chosenSettings() const;
    void applyChoice();
    void changeEngine();
    void tuningChanged(SpeechTuning::Change change);

    SpeechTuning& tuning_;
    SettingsStore store_;
    SpeechSettings original_;
    bool filling_ = false;
    QString askedEngine_;
    QWidget* choices_ = nullptr;
    QComboBox* engineBox_ = nullptr;
    QComboBox* voiceBox_ = nullptr;
    QSlider* rateSlider_ = nullptr;
    QSlider* pitchSlider_ = nullptr;
    QSlider* volumeSlider_ = nullptr;
    QLabel* statusLabel_ = nullptr;
};

// Makes the speech component's Speech Settings command open this dialog over parent.
// Does nothing when the program's speech component is not the Qt one (or none started).
void installSpeechSettingsDialog(Announcer& audio, const SettingsStore& store, QWidget* parent);

} // namespace quillory
