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
    QByteArray bytes = device.read(maxBytes + 1);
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
