#pragma once

#include "shell/UpdateComponent.h"

#include <QUrl>
#include <QVersionNumber>

#include <functional>

namespace quillory {

// Compares the running version with a version feed: a small text file, local or behind
// an https address, holding "version=X.Y.Z" and "url=DOWNLOAD PAGE" lines. It never
// downloads or runs anything: a newer version is announced and its page opened in the
// browser, where the user decides.
class FeedUpdateComponent : public UpdateComponent {
public:
    // Reads the feed's text; empty with `error` set when it cannot.
    using FeedReader = std::function<QByteArray(const QUrl& feed, QString& error)>;
    using PageOpener = std::function<void(const QUrl& page)>;
    using Announcer = std::function<void(const QString& text)>;

    FeedUpdateComponent(QUrl feed, FeedReader read, PageOpener open, Announcer announce);

    void setProduct(const QString& id, const QString& title, const QString& version,
                    const QString& extra) override;
    void setProgramFolder(const QString&) override {}
    void prepareCheck(bool, qint32) override {}
    qint32 checkStatus() override;
    qint32 pendingUpdate() override { return 0; }
    qint32 fetchUpdate(const QString& option) override;
    void runUpdate(qint32 handle) override;
    QString failure() const override { return failure_; }

private:
    QUrl feed_;
    FeedReader read_;
    PageOpener open_;
    Announcer announce_;
    QString title_;
    QVersionNumber running_;
    QVersionNumber latest_;
    QUrl page_;
    QString failure_;
};

// Reads a local feed file directly and an https feed with a bounded wait; any other
// scheme is refused, so a setting cannot point the check at something else.
QByteArray readFeed(const QUrl& feed, QString& error);

} // namespace quillory
