#include "files/TextLines.h"

#include "platform/TextCodec.h"

#include <QStringDecoder>

namespace quillory {
namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool hasHighBytes(const QByteArray& bytes) {
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) > 0x7F)
            return true;
    }
    return false;
}

} // namespace

QString decodeText(const QByteArray& bytes, Unmarked unmarked) {
    if (bytes.startsWith(kUtf8Mark)) {
        // Only the one mark goes: a second one is a character of the text (a name can
        // start with it), which QString::fromUtf8 would drop as well.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes).sliced(kUtf8Mark.size()));
    }
    if (unmarked == Unmarked::MayBeUtf8 && hasHighBytes(bytes)) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return fromCodePage(bytes);
}

std::optional<QStringList> readTextLines(QIODevice& device, Unmarked unmarked) {
    if (!device.isReadable())
        return std::nullopt;
    const QString text = decodeText(device.readAll(), unmarked);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool writeTextLines(QIODevice& device, const QStringList& lines, TextEncoding encoding) {
    QByteArray bytes = encoding == TextEncoding::Utf8WithMark ? kUtf8Mark : QByteArray();
    for (const QString& line : lines) {
        bytes += encoding == TextEncoding::Utf8WithMark ? line.toUtf8() : toCodePage(line);
        bytes += "\r\n";
    }
    return device.write(bytes) == bytes.size();
}

} // namespace quillory
