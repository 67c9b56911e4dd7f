#include "platform/WholeFileSave.h"

namespace quillory {

std::optional<QString> commitWhole(QSaveFile& file) {
    while (file.bytesToWrite() > 0) {
        const qint64 left = file.bytesToWrite();
        if (file.flush())
            continue;
        // A write cut short gives no reason; the next one, refused outright, does.
        if (file.bytesToWrite() == left || !file.flush()) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return file.errorString();
    return commitWhole(file);
}

} // namespace quillory
