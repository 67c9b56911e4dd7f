#pragma once

#include "audio/WaveClip.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quillory {

// What an attempt to open a sound device gave.
struct OpenedDevice {
    quint32 id = 0; // 0: no device could be opened
    DeviceFormat format;
    int bufferFrames = 0;
    QString failure; // why not, when id is 0
};

// Opens a sound device again after the one in use was lost. Opening can wait on a sound
// server for seconds, so each attempt runs on a thread of its own and the key that asked
// goes on at once; the next key picks the device up. One attempt at a time, and no more
// than one started per interval, so a machine without sound is not kept busy.
class DeviceReopener {
public:
    using Attempt = std::function<OpenedDevice()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The interval is measured on `clock`, the caller's thread's.
    DeviceReopener(std::chrono::milliseconds interval, Clock clock)
        : interval_(interval), clock_(std::move(clock)) {}
    ~DeviceReopener() { wait(); }
    DeviceReopener(const DeviceReopener&) = delete;
    DeviceReopener& operator=(const DeviceReopener&) = delete;

    // Starts the attempt unless one is under way or the last one started less than the
    // interval ago; says whether it started.
    bool tryStart(Attempt attempt);
    // What a finished attempt gave, handed over once.
    std::optional<OpenedDevice> takeResult();
    // Waits for an attempt under way to end.
    void wait();

private:
    std::chrono::milliseconds interval_;
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> lastStart_;
    std::thread worker_;
    std::atomic<bool> busy_{false};
    std::mutex resultLock_;
    std::optional<OpenedDevice> result_;
};

} // namespace quillory
