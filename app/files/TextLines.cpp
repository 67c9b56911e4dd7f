#include "files/TextLines.h"

#include "platform/TextCodec.h"

namespace quillory {

std::optional<QStringList> readTextLines(QIODevice& device) {
    if (!device.isReadable())
        return std::nullopt;
    const QByteArray bytes = device.readAll();
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(fromCodePage(bytes.mid(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(fromCodePage(bytes.mid(start)));
    return lines;
}

bool writeTextLines(QIODevice& device, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toCodePage(line);
        bytes += "\r\n";
    }
    return device.write(bytes) == bytes.size();
}

} // namespace quillory
