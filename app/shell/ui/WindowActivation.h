#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace quillory {

// Runs `action` once `window` has been activated, or after `fallbackMs` if the window
// manager never activates it. A box opened before its window is active can leave the
// keyboard, and the screen reader, with no window at all once it closes.
void runOnceActive(QWidget* window, int fallbackMs, std::function<void()> action);

// Hands the keyboard back to the owner when a modal dialog closes, in case the window
// manager gives it to no window: a blind student cannot click the window to get it back.
class OwnerReactivation {
public:
    explicit OwnerReactivation(QWidget* owner) : owner_(owner) {}
    ~OwnerReactivation();
    OwnerReactivation(const OwnerReactivation&) = delete;
    OwnerReactivation& operator=(const OwnerReactivation&) = delete;

private:
    QPointer<QWidget> owner_;
};

} // namespace quillory
