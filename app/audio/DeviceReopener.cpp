#include "audio/DeviceReopener.h"

namespace quillory {

bool DeviceReopener::tryStart(Attempt attempt) {
    const auto now = clock_();
    if (busy_ || (lastStart_ && now - *lastStart_ < interval_))
        return false;
    if (worker_.joinable())
        worker_.join(); // it has finished: busy_ is clear
    lastStart_ = now;
    busy_ = true;
    worker_ = std::thread([this, attempt = std::move(attempt)] {
        OpenedDevice opened = attempt();
        {
            const std::lock_guard lock(resultLock_);
            result_ = std::move(opened);
        }
        busy_ = false;
    });
    return true;
}

std::optional<OpenedDevice> DeviceReopener::takeResult() {
    const std::lock_guard lock(resultLock_);
    return std::exchange(result_, std::nullopt);
}

void DeviceReopener::wait() {
    if (worker_.joinable())
        worker_.join();
}

} // namespace quillory
