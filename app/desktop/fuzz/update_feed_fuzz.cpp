#include "desktop/FeedUpdateComponent.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using quillory::UpdateFeed;

bool isHttpsPage(const QUrl& page) {
    return page.isValid() && page.scheme() == QLatin1String("https") && !page.host().isEmpty();
}

// The feed read on its own: a version or a reason, never both or neither; a page only
// when it is https; a text over the limit refused.
bool soundFeed(const QByteArray& text) {
    const UpdateFeed feed = quillory::parseUpdateFeed(text);
    if (feed.failure.isEmpty() == feed.version.isNull())
        return false;
    if (!feed.page.isEmpty() && !isHttpsPage(feed.page))
        return false;
    return text.size() <= quillory::kFeedSizeLimit || feed.failure == quillory::feedTooLong();
}

// The check as the user meets it, the feed read from a file: one answer; "no answer"
// with its reason; "newer" only with an https page to open and a message that names it;
// "latest" only when the feed's version is not above the running one.
bool soundCheck(const QString& path) {
    const QVersionNumber running(1, 0, 0);
    QStringList said;
    QList<QUrl> opened;
    quillory::FeedUpdateComponent updater(
        QUrl::fromLocalFile(path),
        [](const QUrl& feed, quillory::FeedUpdateComponent::FeedDone done) {
            return quillory::readFeed(feed, std::move(done));
        },
        [&](const QUrl& page) { opened << page; }, [&](const QString& text) { said << text; });
    updater.setProduct({}, QStringLiteral("Quillory"), running.toString(), {});
    QList<qint32> answers;
    updater.startCheck([&](qint32 status) { answers << status; });
    if (answers.size() != 1 || updater.checking())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const UpdateFeed feed = quillory::parseUpdateFeed(file.read(quillory::kFeedSizeLimit + 1));
    switch (answers.front()) {
    case 1:
        return !feed.version.isNull() && feed.version <= running;
    case 0:
        updater.runUpdate(updater.fetchUpdate({}));
        return feed.version > running && opened.size() == 1 && isHttpsPage(opened.front()) &&
               said.size() == 1 && said.front().contains(opened.front().toString());
    default:
        return !updater.failure().isEmpty() && opened.isEmpty() && said.isEmpty();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("feed.txt"));
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(text);
    file.close();
    if (!soundFeed(text) || !soundCheck(path))
        __builtin_trap();
    return 0;
}
