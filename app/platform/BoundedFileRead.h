#pragma once

#include <QByteArray>
#include <QString>

namespace quillory {

// Why a file could not be read whole.
enum class FileReadError {
    None,
    Missing,    // no such file, or it cannot be opened
    NotRegular, // a folder, a named pipe, a device or a socket: reading it could block or never end
    TooLarge,   // larger than the caller's limit
    Unreadable, // opened, but a read failed
};

struct BoundedRead {
    QByteArray bytes;
    FileReadError error = FileReadError::None;
    bool ok() const { return error == FileReadError::None; }
};

// Reads a whole file only when it is a regular file of at most maxBytes. The file is opened
// without blocking and checked again once open, so a named pipe or a device put in the place
// of a file never holds up the caller and never fills the memory.
BoundedRead readRegularFile(const QString& path, qint64 maxBytes);

// A sentence for the user: "The file X is not a regular file." and so on.
QString describeReadError(FileReadError error, const QString& path, qint64 maxBytes);

} // namespace quillory
