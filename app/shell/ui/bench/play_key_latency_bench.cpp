// How long a key takes from reaching the grid to its echo: to the first file queued with
// the player (the program's own work), and to the echo's first samples handed to the
// audio device (the real SDL player on SDL's disk driver). The real window, the real
// grid widget and the real play handlers; a crossword typed in through the editor.
//   QT_QPA_PLATFORM=offscreen build/bin/play_key_latency_bench
#include "audio/AudioStartup.h"
#include "audio/SdlSoundPlayer.h"
#include "audio/SoundPaths.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "audio/testing/WaveWriter.h"
#include "shell/ui/MainWindow.h"
#include "testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

using namespace quillory;
using Clock = std::chrono::steady_clock;

namespace {

// Recorded files like the real ones: a third of a second of 22050 Hz mono.
void writeSounds() {
    std::vector<qint16> samples;
    for (int i = 0; i < 22050 / 3; ++i)
        samples.push_back(qint16(8000 * std::sin(i * 0.07) * std::sin(i * 0.0011)));
    QStringList files{promptFile("out"), promptFile("atedge"), letterFile("20")};
    for (char c = 'A'; c <= 'Z'; ++c)
        files << letterFile(QString::number(c, 16).toUpper());
    for (int n = 0; n <= 40; ++n)
        files << numberFile(QString::number(n), NumberForm::PhraseEnd)
              << numberFile(QString::number(n), NumberForm::Continued);
    for (const QString& file : files) {
        QDir().mkpath(QFileInfo(file).path());
        testing::writeWave(file, samples, 22050, 1);
    }
}

// Notes when the first file of a key's echo is queued.
class TimingPlayer : public testing::FakeSoundPlayer {
public:
    void QueueFile(const QString& path, qint16 flags) override {
        if (!firstQueued)
            firstQueued = Clock::now();
        calls.clear();
        FakeSoundPlayer::QueueFile(path, flags);
    }
    std::optional<Clock::time_point> firstQueued;
};

// The real player, noting how far the device had played when a key's echo was started.
class DevicePlayer : public SoundPlayer {
public:
    DevicePlayer() : inner(std::make_unique<SdlSoundPlayer>()) {}
    void InitTransport() override { inner->InitTransport(); }
    void QueueFile(const QString& path, qint16 flags) override { inner->QueueFile(path, flags); }
    void PlayFileQueue() override {
        inner->PlayFileQueue();
        if (!framesAtStart)
            framesAtStart = inner->framesDelivered();
    }
    void EmptyFileQueue() override { inner->EmptyFileQueue(); }
    bool PlayingQueue() override { return inner->PlayingQueue(); }
    void pumpSoundQueue() override { inner->pumpSoundQueue(); }
    void PlayFile(const QString& path, qint16 flags) override { inner->PlayFile(path, flags); }
    QString ErrorString(qint16 kind, qint32 number) override {
        return inner->ErrorString(kind, number);
    }
    std::unique_ptr<SdlSoundPlayer> inner;
    std::optional<qint64> framesAtStart;
};

struct Session {
    explicit Session(AudioFactory audio) {
        settings = std::make_unique<SettingsStore>(home.filePath("settings.reg"));
        window = std::make_unique<MainWindow>(doc, shown, *settings, dialogs, std::move(audio));
        window->start({});
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("The window did not become active");
        auto* wordBox = window->findChild<QLineEdit*>("txtWords");
        auto* clueBox = window->findChild<QLineEdit*>("txtClues");
        for (const char* word : {"KANGAROO", "BEE", "PIGEON", "CATERPILLAR", "DEER"}) {
            wordBox->setFocus();
            QTest::keyClicks(wordBox, word);
            clueBox->setFocus();
            QTest::keyClicks(clueBox, QStringLiteral("clue of ") + word);
            QTest::mouseClick(window->findChild<QAbstractButton*>("cmdAdd"), Qt::LeftButton);
        }
        window->form().menu.mnuViewCrossWord->trigger();
        grid = window->findChild<QWidget*>("MSFlexGridQLW");
        grid->setFocus();
        if (!dialogs.keyHook().active())
            qFatal("The grid did not get the focus");
        // A cell with a cell on its right, so Right and Left go back and forth inside.
        window->form().grid.setCursor(0, shown.firstGridCol);
    }

    // One arrow key, Right and Left in turn, as the grid receives it.
    void arrow() {
        QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
        QKeyEvent release(QEvent::KeyRelease, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(grid, &release);
        right = !right;
    }

    // A letter typed into the crossword, then Backspace, in turn: the letter steps the
    // cursor on and Backspace steps it back and erases the letter, so every letter lands
    // in the same square. Both go through the play session.
    void letterOrBackspace() {
        const bool letter = !letterTyped;
        const Qt::Key key = letter ? Qt::Key_E : Qt::Key_Backspace;
        const QString text = letter ? QStringLiteral("e") : QStringLiteral("\b");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &release);
        letterTyped = letter;
    }

    // An Across square with a square of the same entry after it.
    void putCursorInAnEntry() {
        GridModel& cells = window->form().grid;
        for (int r = 0; r < cells.rows(); ++r) {
            for (int c = shown.firstGridCol; c + 1 < cells.cols(); ++c) {
                if (cells.cell(r, c).kind != CellKind::Blocked &&
                    cells.cell(r, c + 1).kind != CellKind::Blocked) {
                    cells.setCursor(r, c);
                    doc.crosswordPlay.session()->setDirection(Direction::Across);
                    return;
                }
            }
        }
        qFatal("The crossword has no Across entry");
    }

    QTemporaryDir home;
    std::unique_ptr<SettingsStore> settings;
    PuzzleDocument doc;
    ShownPuzzle shown;
    testing::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    QWidget* grid = nullptr;
    bool right = true;
    bool letterTyped = false;
};

void reportPercentiles(benchmark::State& state, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    auto at = [&micros](double q) { return micros[std::size_t(q * (micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p95_us"] = at(0.95);
    state.counters["max_us"] = micros.back();
}

// The program's own work: key event in, first file of the echo queued. `prepare` puts
// the cursor where the keys start and warms every path up once.
void timeToFirstQueuedFile(benchmark::State& state, void (Session::*key)(),
                           void (*prepare)(Session&)) {
    TimingPlayer* player = nullptr;
    Session session({[&player] {
                         auto made = std::make_unique<TimingPlayer>();
                         player = made.get();
                         return made;
                     },
                     [] { return std::make_unique<testing::FakeSpeech>(); }});
    prepare(session);
    std::vector<double> micros;
    for (auto _ : state) {
        player->firstQueued.reset();
        const Clock::time_point start = Clock::now();
        (session.*key)();
        if (!player->firstQueued)
            state.SkipWithError("The key was not echoed");
        const double seconds =
            std::chrono::duration<double>(player->firstQueued.value_or(start) - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    reportPercentiles(state, micros);
}

void keyToFirstQueuedFile(benchmark::State& state) {
    timeToFirstQueuedFile(state, &Session::arrow, [](Session& session) { session.arrow(); });
}
BENCHMARK(keyToFirstQueuedFile)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same for letters typed into the crossword and erased again.
void typedKeyToFirstQueuedFile(benchmark::State& state) {
    timeToFirstQueuedFile(state, &Session::letterOrBackspace, [](Session& session) {
        session.putCursorInAnEntry();
        session.letterOrBackspace();
        session.letterOrBackspace();
    });
}
BENCHMARK(typedKeyToFirstQueuedFile)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// To the device: key event in, the device's next buffer holding the echo's first samples
// handed over. Keys come at random moments against the device's buffer rhythm.
void keyToFirstSamplesOnTheDevice(benchmark::State& state) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    DevicePlayer* player = nullptr;
    Session session({[&player] {
                         auto made = std::make_unique<DevicePlayer>();
                         player = made.get();
                         return made;
                     },
                     [] { return std::make_unique<testing::FakeSpeech>(); }});
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(0, 11000);
    session.arrow(); // both clips used once
    session.arrow();
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        player->framesAtStart.reset();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        session.arrow();
        if (!player->framesAtStart)
            state.SkipWithError("The key was not echoed");
        while (player->framesAtStart && player->inner->framesDelivered() <= *player->framesAtStart)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    reportPercentiles(state, micros);
    state.counters["buffer_us"] =
        1e6 * player->inner->bufferFrames() / player->inner->deviceFormat().rate;
    qputenv("SDL_AUDIODRIVER", "dummy");
}
BENCHMARK(keyToFirstSamplesOnTheDevice)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("QUILLORY_DATA_DIR", data.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    writeSounds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
