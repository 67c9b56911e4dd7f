#include "desktop/FeedUpdateComponent.h"

#include "platform/BoundedFileRead.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace quillory {
namespace {

constexpr qint32 kPageHandle = 1;
constexpr qint32 kNoAnswer = -1;

// "The file X cannot be opened." as the end of "The check for updates could not be made:".
QString asReason(QString sentence) {
    if (sentence.startsWith(QLatin1String("The ")))
        sentence[0] = u't';
    if (sentence.endsWith(u'.'))
        sentence.chop(1);
    return sentence;
}

QString seconds(std::chrono::milliseconds time) {
    return QString::number(double(time.count()) / 1000.0) + QStringLiteral(" s");
}

// One https read: answers once, with the text, with the network's reason, or with the
// time-out or the size limit named as such, never as a cancellation nobody asked for.
class HttpsFeedRead : public QObject {
public:
    HttpsFeedRead(const QUrl& feed, FeedUpdateComponent::FeedDone done,
                  std::chrono::milliseconds timeout)
        : done_(std::move(done)) {
        reply_ = network_.get(QNetworkRequest(feed));
        connect(reply_, &QNetworkReply::finished, this, &HttpsFeedRead::finish);
        connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
            if (received > kFeedSizeLimit) {
                why_ = feedTooLong();
                reply_->abort();
            }
        });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this, feed, timeout] {
            why_ = QStringLiteral("no answer from %1 within %2").arg(feed.host(), seconds(timeout));
            reply_->abort();
        });
        timer_.start(timeout);
    }
    // Abandoned: the reply goes without a word.
    ~HttpsFeedRead() override {
        reply_->disconnect(this);
        reply_->abort();
        delete reply_;
    }

private:
    void finish() {
        timer_.stop();
        QByteArray text;
        QString error = why_;
        if (error.isEmpty() && reply_->error() != QNetworkReply::NoError)
            error = reply_->errorString();
        // One byte over the limit lets the feed's reader refuse a text that is too long.
        if (error.isEmpty())
            text = reply_->read(kFeedSizeLimit + 1);
        // The answer may drop this read: nothing of it is touched afterwards.
        std::exchange(done_, {})(text, error);
    }

    QNetworkAccessManager network_;
    QNetworkReply* reply_ = nullptr;
    QTimer timer_;
    QString why_;
    FeedUpdateComponent::FeedDone done_;
};

} // namespace

std::unique_ptr<QObject> readFeed(const QUrl& feed, FeedUpdateComponent::FeedDone done,
                                  std::chrono::milliseconds timeout) {
    if (feed.isLocalFile()) {
        const QString path = feed.toLocalFile();
        const BoundedRead read = readRegularFile(path, kFeedSizeLimit);
        if (read.error == FileReadError::TooLarge)
            done({}, feedTooLong());
        else if (!read.ok())
            done({}, asReason(describeReadError(read.error, path, kFeedSizeLimit)));
        else
            done(read.bytes, {});
        return nullptr;
    }
    if (feed.scheme() == QLatin1String("https"))
        return std::make_unique<HttpsFeedRead>(feed, std::move(done), timeout);
    done({}, QStringLiteral("only a local file or an https address can be used"));
    return nullptr;
}

FeedUpdateComponent::FeedUpdateComponent(QUrl feed, FeedReader read, PageOpener open,
                                         Announcer announce)
    : feed_(std::move(feed)), read_(std::move(read)), open_(std::move(open)),
      announce_(std::move(announce)) {}

FeedUpdateComponent::~FeedUpdateComponent() = default;

void FeedUpdateComponent::setProduct(const QString&, const QString& title, const QString& version,
                                     const QString&) {
    title_ = title;
    running_ = QVersionNumber::fromString(version);
}

void FeedUpdateComponent::startCheck(Answer answer) {
    reading_.reset();
    failure_.clear();
    answer_ = std::move(answer);
    if (feed_.isEmpty()) {
        failure_ = QStringLiteral("no update source is set up on this computer");
        answerWith(kNoAnswer);
        return;
    }
    auto reading = read_(feed_, [this](const QByteArray& text, const QString& error) {
        answerWith(judge(text, error));
    });
    // A read that answered at once has already cleared the check.
    if (checking())
        reading_ = std::move(reading);
}

void FeedUpdateComponent::cancelCheck() {
    if (!checking())
        return;
    reading_.reset();
    failure_ = QStringLiteral("it was cancelled");
    answerWith(kNoAnswer);
}

// The read that answered is let go once its own handler has returned.
void FeedUpdateComponent::answerWith(qint32 status) {
    if (QObject* done = reading_.release())
        done->deleteLater();
    if (Answer answer = std::exchange(answer_, {}))
        answer(status);
}

qint32 FeedUpdateComponent::judge(const QByteArray& text, const QString& error) {
    const UpdateFeed feed = error.isEmpty() ? parseUpdateFeed(text) : UpdateFeed{{}, {}, error};
    latest_ = feed.version;
    page_ = feed.page;
    if (latest_.isNull()) {
        failure_ = feed.failure;
        return kNoAnswer;
    }
    if (latest_ <= running_)
        return 1;
    if (page_.isEmpty()) {
        failure_ = QStringLiteral("the update source gives no https download page");
        return kNoAnswer;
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
