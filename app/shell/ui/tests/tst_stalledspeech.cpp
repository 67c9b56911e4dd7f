#include "audio/QtSpeech.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeechServer.h"
#include "shell/ui/MainWindow.h"
#include "testing/RequiredTool.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

using namespace quillory;
using namespace std::chrono_literals;
using testing::FakeSpeechServer;

namespace {

constexpr SpeechTimeouts kTimeouts{2000ms, 1000ms, 300ms};
// A key that waited for the speech engine would take at least its answer time-out (the
// server never answers); a quarter of it tells the two apart on a busy machine.
constexpr qint64 kResponsiveMs = kTimeouts.answer.count() / 4;
// Start-up and closing wait for the engine at most its start and release time-outs.
constexpr qint64 kStartMs = kTimeouts.start.count() / 2;
constexpr qint64 kClosingMs = (kTimeouts.release + kTimeouts.answer).count();

// How long the window takes to handle a key typed into a box now.
qint64 msToHandleAKey(QLineEdit* box) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_A);
    QCoreApplication::processEvents();
    return box->text().endsWith(u'a') ? clock.elapsed() : -1;
}

} // namespace

// The real window with the real speech component, whose speech-dispatcher engine talks to
// a server that hangs. Speech is wanted everywhere (self-voicing on, as on a first run).
class StalledSpeechTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void theWindowTakesWordsAndClosesWhileSpeechHangs_data();
    void theWindowTakesWordsAndClosesWhileSpeechHangs();

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> settings_;
};

void StalledSpeechTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    settings_ = std::make_unique<SettingsStore>(home_->filePath("settings.reg"));
}

void StalledSpeechTest::theWindowTakesWordsAndClosesWhileSpeechHangs_data() {
    QTest::addColumn<FakeSpeechServer::Silence>("silence");
    QTest::addRow("never answers") << FakeSpeechServer::Silence::FromStart;
    QTest::addRow("stops answering when asked to speak") << FakeSpeechServer::Silence::FromSpeaking;
}

void StalledSpeechTest::theWindowTakesWordsAndClosesWhileSpeechHangs() {
    QFETCH(FakeSpeechServer::Silence, silence);
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        QUILLORY_SKIP_WITHOUT("the speech-dispatcher engine of Qt is not installed");
    FakeSpeechServer server(silence);
    const SettingsStore store = *settings_;
    AudioFactory audio{[] { return std::make_unique<testing::FakeSoundPlayer>(); },
                       [store] {
                           return std::make_unique<QtSpeech>(
                               store, QStringList{QStringLiteral("speechd")}, kTimeouts);
                       }};
    PuzzleDocument doc;
    ShownPuzzle shown;
    testing::ScriptedDialogs dialogs;
    auto window = std::make_unique<MainWindow>(doc, shown, *settings_, dialogs, audio);

    QElapsedTimer clock;
    clock.start();
    window->start({});
    QVERIFY2(clock.elapsed() < kStartMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(window->isVisible());

    auto* wordBox = window->findChild<QLineEdit*>("txtWords");
    auto* clueBox = window->findChild<QLineEdit*>("txtClues");
    wordBox->setFocus();
    QTest::keyClicks(wordBox, "tige");
    const qint64 keyMs = msToHandleAKey(wordBox);
    QVERIFY2(keyMs >= 0 && keyMs < kResponsiveMs, qPrintable(QString::number(keyMs)));
    QTest::keyClicks(clueBox, "a big cat");
    QTest::mouseClick(window->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
    QCOMPARE(window->findChild<QComboBox*>("cboWordList")->count(), 2);

    // The hang is found out: said once, self-voicing off, the window still answering.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages.size(), 2, 10000);
    QVERIFY(dialogs.messages.first().text.startsWith(QStringLiteral("Error 429")));
    QCOMPARE(dialogs.messages.last().text,
             QStringLiteral("Selfvoice speech will not be available."));
    QVERIFY(!window->announcer().selfVoicing);
    QVERIFY(!window->form().menu.mnuHotKeysSelfVoicing->isChecked());
    QVERIFY(!window->form().menu.mnuToolsSpeechSettings->isEnabled());
    wordBox->setFocus();
    QVERIFY(msToHandleAKey(wordBox) >= 0);
    QCOMPARE(dialogs.messages.size(), 2);

    clock.restart();
    window->close();
    window.reset();
    QVERIFY2(clock.elapsed() < kClosingMs, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(StalledSpeechTest)
#include "tst_stalledspeech.moc"
