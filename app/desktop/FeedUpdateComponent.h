#pragma once

#include "desktop/UpdateComponent.h"
#include "desktop/UpdateFeed.h"

#include <QObject>
#include <QUrl>
#include <QVersionNumber>

#include <chrono>
#include <functional>
#include <memory>

namespace quillory {

// Compares the running version with a version feed (UpdateFeed.h), a small text file
// local or behind an https address. It never
// downloads or runs anything: a newer version is announced and its page opened in the
// browser, where the user decides.
class FeedUpdateComponent : public UpdateComponent {
public:
    // Called once with the feed's text, or with `error` set when it cannot be read.
    using FeedDone = std::function<void(const QByteArray& text, const QString& error)>;
    // Starts reading the feed. The returned object is the read under way (null when it
    // answered at once); destroying it abandons the read, and `done` is not called.
    using FeedReader = std::function<std::unique_ptr<QObject>(const QUrl& feed, FeedDone done)>;
    using PageOpener = std::function<void(const QUrl& page)>;
    using Announcer = std::function<void(const QString& text)>;

    FeedUpdateComponent(QUrl feed, FeedReader read, PageOpener open, Announcer announce);
    ~FeedUpdateComponent() override;

    void setProduct(const QString& id, const QString& title, const QString& version,
                    const QString& extra) override;
    void setProgramFolder(const QString&) override {}
    void prepareCheck(bool, qint32) override {}
    void startCheck(Answer answer) override;
    void cancelCheck() override;
    bool checking() const override { return bool(answer_); }
    qint32 pendingUpdate() override { return 0; }
    qint32 fetchUpdate(const QString& option) override;
    void runUpdate(qint32 handle) override;
    QString failure() const override { return failure_; }

private:
    void answerWith(qint32 status);
    qint32 judge(const QByteArray& text, const QString& error);

    QUrl feed_;
    FeedReader read_;
    PageOpener open_;
    Announcer announce_;
    QString title_;
    QVersionNumber running_;
    QVersionNumber latest_;
    QUrl page_;
    QString failure_;
    Answer answer_;                    // set while a check runs
    std::unique_ptr<QObject> reading_; // the read under way
};

inline constexpr std::chrono::milliseconds kFeedTimeout{10000};

// Reads a local feed file at once, only when it is a regular file within the size limit, so
// a named pipe or a device named as the feed never holds the window; reads an https feed
// in the background, giving up after `timeout` without an answer. Any other scheme is
// refused, so a setting cannot point the check at something else.
std::unique_ptr<QObject> readFeed(const QUrl& feed, FeedUpdateComponent::FeedDone done,
                                  std::chrono::milliseconds timeout = kFeedTimeout);

} // namespace quillory
