#include "places/PlaceFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace quillory {

QString placesFolder() {
    QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/quillory/places"));
}

std::optional<QString> makePrivateFolder(const QString& path) {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo info(clean);
    if (info.isDir())
        return std::nullopt;
    if (info.exists())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(clean));
    const QString parent = info.path();
    if (parent != clean) {
        if (std::optional<QString> why = makePrivateFolder(parent))
            return why;
    }
    if (::mkdir(QFile::encodeName(clean).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QStringLiteral("the folder %1 cannot be made: %2")
            .arg(QDir::toNativeSeparators(clean), QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

} // namespace quillory
