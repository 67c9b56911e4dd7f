#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quillory::testing {

// Ends the test program with a failure when the scope it guards is not left in time. A call
// that waits on a named pipe, or reads a device that never ends, would otherwise hold the
// test until the test runner's own limit and say nothing of where it stopped.
class CallDeadline {
public:
    CallDeadline(const char* what, std::chrono::milliseconds limit = std::chrono::seconds(10))
        : watcher_([this, what, limit] {
              std::unique_lock lock(mutex_);
              if (!left_.wait_for(lock, limit, [this] { return done_; }))
                  qFatal("%s did not return within %lld ms", what, qlonglong(limit.count()));
          }) {}
    ~CallDeadline() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        left_.notify_all();
        watcher_.join();
    }
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable left_;
    bool done_ = false;
    std::thread watcher_; // last: it starts once the others are made
};

} // namespace quillory::testing
