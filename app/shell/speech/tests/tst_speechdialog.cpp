/*
 * Drives the real speech settings dialog through its widgets, against a fake tuning that answers
 * in the same call and a settings store in a temporary folder. A test finds a control by its
 * object name, changes it, and then looks at three places: what the fake was asked to apply, what
 * the controls show afterwards, and what was written to the store. The dialog holds a reference to
 * the fake and registers a listener with it, so the order in which the two are replaced matters.
 */
#include "audio/SpeechTuning.h"
#include "platform/SettingsStore.h"
#include "shell/speech/SpeechSettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

// Two engines with voices of their own and one that never starts; records what it
// was asked to apply and to say. An engine change is answered at once.
class FakeTuning : public SpeechTuning {
public:
    bool ready() const override { return started; }
    QStringList engines() const override {
        return started ? QStringList{"speechd", "flite", "broken"} : QStringList{};
    }
    // Depends on the engine in use, so a change of engine must make the dialog fill its voice box
    // again.
    QStringList voices() const override {
        if (!started)
            return {};
        return settings.engine == QLatin1String("flite") ? QStringList{"kal16", "slt"}
                                                         : QStringList{"male1", "female1"};
    }
    SpeechSettings current() const override { return settings; }
    void apply(const SpeechSettings& wanted) override {
        applied.append(wanted);
        // Worked out before settings is overwritten; afterwards the two engines would compare
        // equal and no change would be reported.
        const bool newEngine = wanted.engine != settings.engine;
        if (wanted.engine != QLatin1String("broken"))
            settings = wanted;
        // Called after settings has been updated, because the dialog reads current() from inside
        // the listener. For "broken" the old settings are still there, which is what a refusal
        // means.
        if (newEngine && listener)
            listener(wanted.engine == QLatin1String("broken") ? Change::EngineRefused
                                                              : Change::EngineChanged);
    }
    void preview(const QString& text) override { said.append(text); }
    void setListener(Listener wanted) override { listener = std::move(wanted); }

    // Needs a dialog to be listening, as the listener is called without a check.
    void comeUp() {
        started = true;
        listener(Change::Ready);
    }

    bool started = true;
    SpeechSettings settings{"speechd", "female1", 0.2, -0.4, 0.9};
    QList<SpeechSettings> applied;
    QStringList said;
    Listener listener;
};

} // namespace

class SpeechDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void showsTheSettingsInUse();
    void changesAreHeardAtOnceAndOkKeepsThem();
    void cancelGoesBackToHowItWas();
    void anEngineThatWillNotStartIsRefused();
    void theTestButtonSpeaksASample();
    void whileSpeechStartsTheChoicesWaitForIt();

private:
    // Gives null when no child has both this name and this type, so the object names set by the
    // dialog are part of what the tests rely on.
    template <typename T> T* control(const char* name) {
        return dialog_->findChild<T*>(QString::fromLatin1(name));
    }
    SpeechSettings stored() const { return readSpeechSettings(*store_); }

    QTemporaryDir dir_;
    std::unique_ptr<SettingsStore> store_;
    FakeTuning tuning_;
    // Declared last and so destroyed first: its destructor still calls the fake to remove the
    // listener.
    std::unique_ptr<SpeechSettingsDialog> dialog_;
};

// Runs before each test. Removing the file first means that a test which finds an engine in the
// store knows it was written by its own dialog.
void SpeechDialogTest::init() {
    QFile::remove(dir_.filePath(QStringLiteral("settings.reg")));
    store_ = std::make_unique<SettingsStore>(dir_.filePath(QStringLiteral("settings.reg")));
    dialog_.reset(); // before the fake it listens to
    tuning_ = FakeTuning{};
    dialog_ = std::make_unique<SpeechSettingsDialog>(tuning_, *store_);
}

void SpeechDialogTest::showsTheSettingsInUse() {
    QCOMPARE(control<QComboBox>("engineBox")->currentText(), QStringLiteral("speechd"));
    QCOMPARE(control<QComboBox>("voiceBox")->currentText(), QStringLiteral("female1"));
    QCOMPARE(control<QComboBox>("voiceBox")->count(), 3); // the default voice and two
    QCOMPARE(control<QSlider>("rateSlider")->value(), 20);
    QCOMPARE(control<QSlider>("pitchSlider")->value(), -40);
    QCOMPARE(control<QSlider>("volumeSlider")->value(), 90);
    // Filling the controls sends change signals, and none of them may reach the tuning as a
    // choice.
    QVERIFY(tuning_.applied.isEmpty());
}

void SpeechDialogTest::changesAreHeardAtOnceAndOkKeepsThem() {
    control<QComboBox>("engineBox")->setCurrentText(QStringLiteral("flite"));
    QCOMPARE(tuning_.settings.engine, QStringLiteral("flite"));
    // Index 0 is the default voice, so the new engine's first voice is at 1.
    QCOMPARE(control<QComboBox>("voiceBox")->itemText(1), QStringLiteral("kal16"));
    control<QComboBox>("voiceBox")->setCurrentText(QStringLiteral("slt"));
    control<QSlider>("rateSlider")->setValue(-50);
    // Slider step -50 became -0.5. Pitch and volume were not touched, yet went to steps and back
    // with each change and must come out the same.
    QCOMPARE(tuning_.settings, (SpeechSettings{"flite", "slt", -0.5, -0.4, 0.9}));
    QVERIFY(stored().engine.isEmpty());

    control<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QCOMPARE(stored(), (SpeechSettings{"flite", "slt", -0.5, -0.4, 0.9}));
}

void SpeechDialogTest::cancelGoesBackToHowItWas() {
    const SpeechSettings before = tuning_.settings;
    control<QSlider>("volumeSlider")->setValue(30);
    // Choosing the default entry empties the voice name, so Cancel has a voice to bring back as
    // well as a volume.
    control<QComboBox>("voiceBox")->setCurrentIndex(0);
    QCOMPARE(tuning_.settings.volume, 0.3);
    QVERIFY(tuning_.settings.voice.isEmpty());

    control<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(tuning_.settings, before);
    QVERIFY(stored().engine.isEmpty());
}

void SpeechDialogTest::anEngineThatWillNotStartIsRefused() {
    control<QComboBox>("engineBox")->setCurrentText(QStringLiteral("broken"));
    // The engine was really asked for, and only the answer put the box back to speechd.
    QCOMPARE(tuning_.applied.last().engine, QStringLiteral("broken"));
    QCOMPARE(tuning_.settings.engine, QStringLiteral("speechd"));
    QCOMPARE(control<QComboBox>("engineBox")->currentText(), QStringLiteral("speechd"));
    QVERIFY(control<QLabel>("statusLabel")->text().contains(QStringLiteral("broken")));
}

void SpeechDialogTest::theTestButtonSpeaksASample() {
    control<QPushButton>("testButton")->click();
    QCOMPARE(tuning_.said, QStringList{SpeechSettingsDialog::sampleText()});
}

void SpeechDialogTest::whileSpeechStartsTheChoicesWaitForIt() {
    tuning_.started = false;
    tuning_.settings = SpeechSettings{"", "female1", 0.2, -0.4, 0.9};
    // The old dialog must go before the new one is made. Assigning directly would build the new
    // dialog first and then destroy the old one, whose destructor would remove the listener the
    // new one had just set.
    dialog_.reset();
    dialog_ = std::make_unique<SpeechSettingsDialog>(tuning_, *store_);
    QVERIFY(!control<QWidget>("choices")->isEnabled());
    QCOMPARE(control<QComboBox>("engineBox")->count(), 0);
    QCOMPARE(control<QComboBox>("voiceBox")->count(), 1); // the default voice only
    QVERIFY(control<QLabel>("statusLabel")->text().contains(QStringLiteral("no voices yet")));

    // Set before comeUp, since on Ready the dialog takes the current settings as the ones Cancel
    // returns to.
    tuning_.settings.engine = QStringLiteral("speechd");
    tuning_.comeUp();
    QVERIFY(control<QWidget>("choices")->isEnabled());
    QVERIFY(control<QLabel>("statusLabel")->text().isEmpty());
    QCOMPARE(control<QComboBox>("engineBox")->currentText(), QStringLiteral("speechd"));
    QCOMPARE(control<QComboBox>("voiceBox")->currentText(), QStringLiteral("female1"));
    QVERIFY(tuning_.applied.isEmpty());

    // Cancel goes back to the settings the engine came up with.
    control<QSlider>("rateSlider")->setValue(-50);
    control<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    // The engine is speechd and not the empty name the dialog was opened with.
    QCOMPARE(tuning_.settings, (SpeechSettings{"speechd", "female1", 0.2, -0.4, 0.9}));
}

QTEST_MAIN(SpeechDialogTest)
#include "tst_speechdialog.moc"
