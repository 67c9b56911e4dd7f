/*
 * Lets the user change speech settings while hearing them, by passing each choice straight to a
 * SpeechTuning and not waiting for OK. A changed control goes through applyChoice or changeEngine
 * to the tuning; the tuning reports back through its listener, and tuningChanged fills the
 * controls again from the settings really in use. While they are being filled, filling_ keeps
 * their signals from being taken for choices. OK writes the tuning's settings to the store, and
 * Cancel applies the ones remembered in original_.
 */
#include "shell/speech/SpeechSettingsDialog.h"

#include "audio/QtSpeech.h"
#include "audio/SpeechTuning.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace quillory {
namespace {

// Sliders work in whole steps: -100..100 for rate and pitch, 0..100 for volume.
constexpr double kSteps = 100.0;

// low is -100 for a value that can be negative and 0 for volume. An arrow key moves by 5 steps, a
// change of 0.05, and a page key by 0.2. The slider has no parent until the form layout takes it.
QSlider* makeSlider(const QString& name, const QString& accessibleName, int low) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setAccessibleName(accessibleName);
    slider->setRange(low, int(kSteps));
    slider->setSingleStep(5);
    slider->setPageStep(20);
    return slider;
}

// Rounds rather than truncates: 0.29 * 100 comes out just below 29 as a double, and a plain cast
// would give 28.
int toSteps(double value) {
    return int(std::lround(value * kSteps));
}

} // namespace

SpeechSettingsDialog::SpeechSettingsDialog(SpeechTuning& tuning, SettingsStore store,
                                           QWidget* parent)
    : QDialog(parent), tuning_(tuning), store_(std::move(store)), original_(tuning.current()) {
    setObjectName(QStringLiteral("SpeechSettingsDialog"));
    setWindowTitle(tr("Speech Settings"));
    buildControls();
    showSettings(original_);
    // Comes last, so that a report from the tuning cannot arrive before the controls exist.
    tuning_.setListener([this](SpeechTuning::Change change) { tuningChanged(change); });
}

// The listener holds this dialog's address, so it must be gone before the dialog is. The tuning
// itself has to outlive the dialog, which keeps only a reference to it.
SpeechSettingsDialog::~SpeechSettingsDialog() {
    tuning_.setListener({});
}

QString SpeechSettingsDialog::sampleText() {
    return tr("This is how self-voicing sounds.");
}

void SpeechSettingsDialog::buildControls() {
    engineBox_ = new QComboBox;
    engineBox_->setObjectName(QStringLiteral("engineBox"));
    voiceBox_ = new QComboBox;
    voiceBox_->setObjectName(QStringLiteral("voiceBox"));
    rateSlider_ = makeSlider(QStringLiteral("rateSlider"), tr("Rate"), -int(kSteps));
    pitchSlider_ = makeSlider(QStringLiteral("pitchSlider"), tr("Pitch"), -int(kSteps));
    volumeSlider_ = makeSlider(QStringLiteral("volumeSlider"), tr("Volume"), 0);
    statusLabel_ = new QLabel;
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));

    // Holds just the choices, so that disabling it leaves the buttons usable while speech is
    // starting.
    choices_ = new QWidget;
    choices_->setObjectName(QStringLiteral("choices"));
    auto* form = new QFormLayout(choices_);
    form->addRow(tr("&Engine:"), engineBox_);
    form->addRow(tr("&Voice:"), voiceBox_);
    form->addRow(tr("&Rate:"), rateSlider_);
    form->addRow(tr("&Pitch:"), pitchSlider_);
    form->addRow(tr("V&olume:"), volumeSlider_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // The action role keeps the dialog open: the button box sends neither accepted nor rejected
    // for it.
    QPushButton* test = buttons->addButton(tr("&Test"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("testButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices_);
    layout->addWidget(statusLabel_);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &SpeechSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SpeechSettingsDialog::reject);
    connect(test, &QPushButton::clicked, this, [this] { tuning_.preview(sampleText()); });
    connect(engineBox_, &QComboBox::currentIndexChanged, this, &SpeechSettingsDialog::changeEngine);
    connect(voiceBox_, &QComboBox::currentIndexChanged, this, &SpeechSettingsDialog::applyChoice);
    for (QSlider* slider : {rateSlider_, pitchSlider_, volumeSlider_})
        connect(slider, &QSlider::valueChanged, this, &SpeechSettingsDialog::applyChoice);
}

// Until the engine is up there is nothing to choose from: the choices wait, and say why.
void SpeechSettingsDialog::showSettings(const SpeechSettings& settings) {
    choices_->setEnabled(tuning_.ready());
    statusLabel_->setText(tuning_.ready() ? QString() : tr("Speech is starting: no voices yet."));
    // Clearing, adding and selecting below all send change signals. Without the flag, half-filled
    // controls would be applied as the user's choice.
    filling_ = true;
    engineBox_->clear();
    engineBox_->addItems(tuning_.engines());
    engineBox_->setCurrentText(settings.engine);
    fillVoices(settings.voice);
    rateSlider_->setValue(toSteps(settings.rate));
    pitchSlider_->setValue(toSteps(settings.pitch));
    volumeSlider_->setValue(toSteps(settings.volume));
    filling_ = false;
}

// The first entry stands for the engine's own default voice.
void SpeechSettingsDialog::fillVoices(const QString& chosen) {
    voiceBox_->clear();
    voiceBox_->addItem(tr("Default voice"), QString());
    for (const QString& voice : tuning_.voices())
        voiceBox_->addItem(voice, voice);
    // Searches the item data, not the translated label. A voice this engine does not have gives -1
    // and falls back to the default entry.
    const int index = voiceBox_->findData(chosen);
    voiceBox_->setCurrentIndex(index < 0 ? 0 : index);
}

// The reverse of showSettings. kSteps is a double, so slider step 20 gives 0.2 and not 0.
SpeechSettings SpeechSettingsDialog::chosenSettings() const {
    SpeechSettings settings;
    settings.engine = engineBox_->currentText();
    settings.voice = voiceBox_->currentData().toString();
    settings.rate = rateSlider_->value() / kSteps;
    settings.pitch = pitchSlider_->value() / kSteps;
    settings.volume = volumeSlider_->value() / kSteps;
    return settings;
}

void SpeechSettingsDialog::applyChoice() {
    if (filling_)
        return;
    statusLabel_->clear();
    tuning_.apply(chosenSettings());
}

// A new engine has its own voices, known once it has started.
void SpeechSettingsDialog::changeEngine() {
    if (filling_)
        return;
    SpeechSettings wanted = chosenSettings();
    // The voice box still lists the old engine's voices, so the one selected there would mean
    // nothing to the new engine.
    wanted.voice.clear();
    // Kept before apply, because the tuning may answer from within that call, and by the time a
    // refusal is worded the engine box shows the old engine again.
    askedEngine_ = wanted.engine;
    tuning_.apply(wanted);
}

// An engine that will not start is refused and the engine in use stays chosen.
void SpeechSettingsDialog::tuningChanged(SpeechTuning::Change change) {
    // Settings read before the engine was up may be incomplete, so Cancel must return to those it
    // came up with.
    if (change == SpeechTuning::Change::Ready)
        original_ = tuning_.current();
    showSettings(tuning_.current());
    // After showSettings, which sets the status text itself and would wipe the message.
    if (change == SpeechTuning::Change::EngineRefused)
        statusLabel_->setText(tr("The %1 engine cannot be started here.").arg(askedEngine_));
}

void SpeechSettingsDialog::accept() {
    // Takes the settings from the tuning, not from the controls, so a refused engine is not
    // stored.
    writeSpeechSettings(store_, tuning_.current());
    QDialog::accept();
}

// Escape ends here too, as QDialog routes it to reject. The store is not touched.
void SpeechSettingsDialog::reject() {
    tuning_.apply(original_);
    QDialog::reject();
}

void installSpeechSettingsDialog(Announcer& audio, const SettingsStore& store, QWidget* parent) {
    auto* speech = dynamic_cast<QtSpeech*>(audio.speech.get());
    if (!speech)
        return;
    // The handler can run long after this function has returned, so it keeps its own copy of the
    // store. The QPointer turns null if the window is destroyed first, and the dialog then opens
    // without a parent. The dialog lives only for the length of exec, and its destructor removes
    // the listener.
    speech->setSettingsDialog([store, window = QPointer<QWidget>(parent)](QtSpeech& tuning) {
        SpeechSettingsDialog dialog(tuning, store, window);
        dialog.exec();
    });
}

} // namespace quillory
