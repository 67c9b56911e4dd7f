#include "places/PlaceIdentity.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace quillory {

PlaceIdentity placeIdentity(const QString& path, const QByteArray& content) {
    return {QDir::cleanPath(QFileInfo(path).absoluteFilePath()),
            QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()};
}

QString placeFileName(const QString& puzzlePath) {
    const QByteArray hash =
        QCryptographicHash::hash(puzzlePath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(hash) + QStringLiteral(".json");
}

} // namespace quillory
