#include "shell/FeedUpdateComponent.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace quillory {
namespace {

constexpr int kFeedTimeoutMs = 10000;
constexpr qint32 kPageHandle = 1;

QString feedValue(const QByteArray& text, const QByteArray& key) {
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith(key + '='))
            return QString::fromUtf8(trimmed.mid(key.size() + 1)).trimmed();
    }
    return {};
}

QByteArray readHttps(const QUrl& feed, QString& error) {
    QNetworkAccessManager network;
    QNetworkRequest request(feed);
    request.setTransferTimeout(kFeedTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    // The window keeps answering keys while the feed is on its way.
    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
        return {};
    }
    return reply->readAll();
}

} // namespace

QByteArray readFeed(const QUrl& feed, QString& error) {
    if (feed.isLocalFile()) {
        QFile file(feed.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return {};
        }
        return file.read(64 * 1024);
    }
    if (feed.scheme() == QLatin1String("https"))
        return readHttps(feed, error);
    error = QStringLiteral("only a local file or an https address can be used");
    return {};
}

FeedUpdateComponent::FeedUpdateComponent(QUrl feed, FeedReader read, PageOpener open,
                                         Announcer announce)
    : feed_(std::move(feed)), read_(std::move(read)), open_(std::move(open)),
      announce_(std::move(announce)) {}

void FeedUpdateComponent::setProduct(const QString&, const QString& title, const QString& version,
                                     const QString&) {
    title_ = title;
    running_ = QVersionNumber::fromString(version);
}

qint32 FeedUpdateComponent::checkStatus() {
    failure_.clear();
    if (feed_.isEmpty()) {
        failure_ = QStringLiteral("no update source is set up on this computer");
        return -1;
    }
    QString error;
    const QByteArray text = read_(feed_, error);
    latest_ = QVersionNumber::fromString(feedValue(text, "version"));
    page_ = QUrl(feedValue(text, "url"));
    if (latest_.isNull()) {
        failure_ = error.isEmpty() ? QStringLiteral("the update source names no version") : error;
        return -1;
    }
    if (latest_ <= running_)
        return 1;
    if (!page_.isValid() || page_.scheme() != QLatin1String("https")) {
        failure_ = QStringLiteral("the update source gives no https download page");
        return -1;
    }
    return 0;
}

// Nothing is fetched: the handle stands for the download page.
qint32 FeedUpdateComponent::fetchUpdate(const QString&) {
    return kPageHandle;
}

void FeedUpdateComponent::runUpdate(qint32 handle) {
    if (handle != kPageHandle)
        return;
    announce_(QStringLiteral("%1 version %2 is available from %3. Its download page has been "
                             "opened in your browser.")
                  .arg(title_, latest_.toString(), page_.toString()));
    open_(page_);
}

} // namespace quillory
