#include "crosswordfiles/PuzByteReader.h"

namespace quillory {

std::optional<QByteArrayView> PuzByteReader::take(qsizetype count) {
    if (count < 0 || count > remaining())
        return std::nullopt;
    const QByteArrayView part = bytes_.sliced(at_, count);
    at_ += count;
    return part;
}

std::optional<quint16> PuzByteReader::word() {
    const std::optional<QByteArrayView> two = take(2);
    if (!two)
        return std::nullopt;
    return static_cast<quint16>(static_cast<quint8>((*two)[0]) | static_cast<quint8>((*two)[1])
                                                                     << 8);
}

std::optional<QByteArrayView> PuzByteReader::string() {
    const qsizetype end = bytes_.indexOf('\0', at_);
    if (end < 0)
        return std::nullopt;
    const QByteArrayView text = bytes_.sliced(at_, end - at_);
    at_ = end + 1;
    return text;
}

} // namespace quillory
