#include "shell/a11y/ScreenReaderNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace quillory {
namespace {

// The notification itself is nameless: the screen reader says a notification's role and
// name, then its labels, and shows only the labels in braille, so the words live in the
// one label.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? QString() : QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    if (auto* notice = qobject_cast<ScreenReaderNotice*>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

class NoticeVoice : public ScreenReaderVoice {
public:
    explicit NoticeVoice(ScreenReaderNotice* notice) : notice_(notice) {}
    bool listening() const override { return notice_ && notice_->listening(); }
    bool say(const QString& text) override { return notice_ && notice_->say(text); }

private:
    QPointer<ScreenReaderNotice> notice_;
};

} // namespace

std::shared_ptr<ScreenReaderVoice> ScreenReaderNotice::voice() {
    return std::make_shared<NoticeVoice>(this);
}

ScreenReaderNotice::ScreenReaderNotice(QWidget* window)
    : QWidget(window), words_(new QLabel(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("screenReaderNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    words_->setFixedSize(0, 0);
    hide();
}

bool ScreenReaderNotice::listening() const {
    return QAccessible::isActive();
}

bool ScreenReaderNotice::say(const QString& text) {
    if (!listening() || text.isEmpty())
        return false;
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &ScreenReaderNotice::present);
    else
        pending_ += QStringLiteral(", ");
    pending_ += text;
    return true;
}

QString ScreenReaderNotice::shownText() const {
    return words_->text();
}

// Shown afresh for every message: the screen reader speaks a notification when it
// appears. The text stays in the label until the next one, as the screen reader reads it
// a moment later.
void ScreenReaderNotice::present() {
    words_->setText(std::exchange(pending_, {}));
    hide();
    show();
}

} // namespace quillory
