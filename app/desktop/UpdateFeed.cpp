#include "desktop/UpdateFeed.h"

namespace quillory {
namespace {

QString feedValue(const QByteArray& text, const QByteArray& key) {
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith(key + '='))
            return QString::fromUtf8(trimmed.mid(key.size() + 1)).trimmed();
    }
    return {};
}

QVersionNumber wholeVersion(const QString& value) {
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(value, &end);
    return end == value.size() ? version : QVersionNumber();
}

QUrl httpsPage(const QString& value) {
    const QUrl page(value, QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != QLatin1String("https") || page.host().isEmpty())
        return {};
    return page;
}

} // namespace

QString feedTooLong() {
    return QStringLiteral("the update source sent more than %1 KB").arg(kFeedSizeLimit / 1024);
}

UpdateFeed parseUpdateFeed(const QByteArray& text) {
    UpdateFeed feed;
    if (text.size() > kFeedSizeLimit) {
        feed.failure = feedTooLong();
        return feed;
    }
    feed.version = wholeVersion(feedValue(text, "version"));
    feed.page = httpsPage(feedValue(text, "url"));
    if (feed.version.isNull())
        feed.failure = QStringLiteral("the update source names no version");
    return feed;
}

} // namespace quillory
