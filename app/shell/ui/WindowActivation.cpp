#include "shell/ui/WindowActivation.h"

#include <QEvent>
#include <QTimer>

namespace quillory {
namespace {

// Lives as a child of the window until it has run its action once.
class ActivationWaiter : public QObject {
public:
    ActivationWaiter(QWidget* window, int fallbackMs, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        setObjectName(QStringLiteral("activationWaiter"));
        window->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            QMetaObject::invokeMethod(
                this, [this] { fire(); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void fire() {
        if (!action_)
            return;
        auto action = std::move(action_);
        action_ = nullptr;
        deleteLater();
        action();
    }

    std::function<void()> action_;
};

} // namespace

void runOnceActive(QWidget* window, int fallbackMs, std::function<void()> action) {
    if (window->isActiveWindow()) {
        action();
        return;
    }
    new ActivationWaiter(window, fallbackMs, std::move(action));
}

OwnerReactivation::~OwnerReactivation() {
    if (owner_ && owner_->isVisible() && !owner_->isActiveWindow())
        owner_->activateWindow();
}

} // namespace quillory
