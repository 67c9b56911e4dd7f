#include "crosswordfiles/CrosswordFile.h"

#include "crosswordfiles/IpuzReader.h"
#include "crosswordfiles/PuzReader.h"
#include "platform/BoundedFileRead.h"

#include <QBuffer>

namespace quillory {

bool isCrosswordFileName(const QString& path) {
    return path.endsWith(QLatin1String(".ipuz"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".puz"), Qt::CaseInsensitive);
}

CrosswordFileRead readCrosswordFile(const QString& path) {
    BoundedRead file = readRegularFile(path, kMaxCrosswordFileBytes);
    if (!file.ok())
        return CrosswordFileRead::refused(
            file.error == FileReadError::TooLarge ? CrosswordRefusal::TooLarge
                                                  : CrosswordRefusal::Unreadable,
            describeReadError(file.error, path, kMaxCrosswordFileBytes));
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool puz = file.bytes.contains(QByteArrayView("ACROSS&DOWN\0", 12)) ||
                     path.endsWith(QLatin1String(".puz"), Qt::CaseInsensitive);
    return puz ? readPuz(buffer) : readIpuz(buffer);
}

} // namespace quillory
