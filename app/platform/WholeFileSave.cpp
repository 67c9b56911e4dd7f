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

} // namespace quillory
