#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

namespace quillory {

// A feed longer than this is no version feed; reading stops there.
inline constexpr qint64 kFeedSizeLimit = 64 * 1024;

// What a version feed says: a small text holding "version=X.Y.Z" and "url=DOWNLOAD PAGE"
// lines, the first of each counting.
struct UpdateFeed {
    QVersionNumber version; // null when the text names none
    QUrl page;              // an https address with a host, or empty
    QString failure;        // why the text is no feed, in words for the user; empty when
                            // it names a version
};

// Reads the text of a feed as it came, from a file or the network. A text longer than
// kFeedSizeLimit is refused whole; a version must be numbers between dots and nothing
// else, so "2.0-beta" is not taken for 2.0; a page that is not https is left out.
UpdateFeed parseUpdateFeed(const QByteArray& text);

// Why a feed was refused for its size, said the same wherever the size is found out.
QString feedTooLong();

} // namespace quillory
