#include "desktop/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace quillory {

bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 07777) == 0700;
}

QString privateRuntimeFolder() {
    // A relative runtime folder is no folder at all, as the base directory rules say.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(session) && isPrivateFolder(session))
        return session;
    const QString own = QDir::tempPath() + QStringLiteral("/quillory-") + QString::number(getuid());
    const QByteArray name = QFile::encodeName(own);
    // Only a folder this call made is set to its mode, whatever the umask took away; one
    // that was there already is taken as it is or not at all.
    if (mkdir(name.constData(), 0700) == 0)
        chmod(name.constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

} // namespace quillory
