#include "crosswordfiles/CrosswordFile.h"

#include "crosswordfiles/IpuzReader.h"
#include "crosswordfiles/PuzReader.h"
#include "platform/BoundedFileRead.h"

#include <QBuffer>

namespace quillory {
namespace {

bool hasPuzMark(const QByteArray& bytes) {
    return bytes.contains(QByteArrayView("ACROSS&DOWN\0", 12));
}

} // namespace

bool isCrosswordFileName(const QString& path) {
    return path.endsWith(QLatin1String(".ipuz"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".puz"), Qt::CaseInsensitive);
}

CrosswordFileRead readCrosswordFile(const QString& path) {
    const BoundedRead file = readRegularFile(path, kMaxCrosswordFileBytes);
    if (!file.ok())
        return CrosswordFileRead::refused(
            file.error == FileReadError::TooLarge ? CrosswordRefusal::TooLarge
                                                  : CrosswordRefusal::Unreadable,
            describeReadError(file.error, path, kMaxCrosswordFileBytes));
    return readCrosswordBytes(file.bytes, path);
}

bool looksLikeCrosswordFile(const QByteArray& bytes, const QString& path) {
    if (isCrosswordFileName(path) || hasPuzMark(bytes))
        return true;
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    text = text.trimmed();
    return text.startsWith("{") || text.startsWith("ipuz(");
}

CrosswordFileRead readCrosswordBytes(const QByteArray& bytes, const QString& path) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool puz = hasPuzMark(bytes) || path.endsWith(QLatin1String(".puz"), Qt::CaseInsensitive);
    return puz ? readPuz(buffer) : readIpuz(buffer);
}

} // namespace quillory
