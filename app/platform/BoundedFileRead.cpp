#include "platform/BoundedFileRead.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillory {

BoundedRead readRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {{}, FileReadError::Missing};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {{}, FileReadError::NotRegular};
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return {{}, FileReadError::TooLarge};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, FileReadError::Unreadable};
    }
    // The size may change between the check and the read: never take more than the limit.
    BoundedRead result;
    result.bytes = file.read(maxBytes + 1);
    if (result.bytes.size() > maxBytes)
        return {{}, FileReadError::TooLarge};
    if (file.error() != QFileDevice::NoError)
        return {{}, FileReadError::Unreadable};
    return result;
}

QString describeReadError(FileReadError error, const QString& path, qint64 maxBytes) {
    const QString name = QDir::toNativeSeparators(path);
    switch (error) {
    case FileReadError::None:
        return {};
    case FileReadError::Missing:
        return QStringLiteral("The file %1 cannot be opened.").arg(name);
    case FileReadError::NotRegular:
        return QStringLiteral("%1 is not a regular file.").arg(name);
    case FileReadError::TooLarge:
        return QStringLiteral("The file %1 is larger than %2, too large to be read.")
            .arg(name, QLocale::c().formattedDataSize(maxBytes, 0));
    case FileReadError::Unreadable:
        return QStringLiteral("The file %1 cannot be read.").arg(name);
    }
    return {};
}

} // namespace quillory
