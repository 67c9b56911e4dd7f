#include "crosswordfiles/CappedDeviceRead.h"

#include <QLocale>

namespace quillory {

std::optional<QByteArray> readCapped(QIODevice& device, qint64 maxBytes,
                                     CrosswordFileRead& refusal) {
    if (!device.isOpen() || !device.isReadable()) {
        refusal = CrosswordFileRead::refused(CrosswordRefusal::Unreadable,
                                             QStringLiteral("The file cannot be read."));
        return std::nullopt;
    }
    // One byte past the cap tells a file of exactly the cap from a larger one.
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const QByteArray part = device.read(maxBytes + 1 - bytes.size());
        if (part.isEmpty())
            break;
        bytes += part;
    }
    if (bytes.size() > maxBytes) {
        refusal = CrosswordFileRead::refused(
            CrosswordRefusal::TooLarge,
            QStringLiteral("The file is larger than %1, too large to be a crossword.")
                .arg(QLocale::c().formattedDataSize(maxBytes, 0)));
        return std::nullopt;
    }
    return bytes;
}

} // namespace quillory
