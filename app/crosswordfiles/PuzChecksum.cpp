#include "crosswordfiles/PuzChecksum.h"

#include <QVector>

namespace quillory {
namespace {

quint16 word(const QByteArray& bytes, qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1])
                                                                     << 8);
}

quint16 withNul(QByteArrayView text, quint16 sum) {
    if (text.isEmpty())
        return sum;
    return puzChecksum(QByteArrayView("\0", 1), puzChecksum(text, sum));
}

// The strings' part of the checksums: title, author and copyright with their NUL when
// they are not empty, each clue without it, then the notes.
quint16 stringsChecksum(const PuzChecked& parts, quint16 sum) {
    sum = withNul(parts.title, sum);
    sum = withNul(parts.author, sum);
    sum = withNul(parts.copyright, sum);
    for (QByteArrayView clue : parts.clues)
        sum = puzChecksum(clue, sum);
    if (parts.notesCounted)
        sum = withNul(parts.notes, sum);
    return sum;
}

} // namespace

quint16 puzChecksum(QByteArrayView bytes, quint16 start) {
    quint16 sum = start;
    for (const char byte : bytes) {
        sum =
            (sum & 1) ? static_cast<quint16>((sum >> 1) + 0x8000) : static_cast<quint16>(sum >> 1);
        sum = static_cast<quint16>(sum + static_cast<quint8>(byte));
    }
    return sum;
}

std::optional<QString> wrongPuzChecksum(const QByteArray& file, qsizetype headerAt,
                                        const PuzChecked& parts) {
    const quint16 header = puzChecksum(parts.header);
    if (word(file, headerAt + 0x0E) != header)
        return QStringLiteral("header");
    const quint16 whole =
        stringsChecksum(parts, puzChecksum(parts.fill, puzChecksum(parts.solution, header)));
    if (word(file, headerAt) != whole)
        return QStringLiteral("whole-file");
    const quint16 sums[4] = {header, puzChecksum(parts.solution), puzChecksum(parts.fill),
                             stringsChecksum(parts, 0)};
    const char mask[] = "ICHEATED";
    for (int k = 0; k < 4; ++k) {
        const auto low = static_cast<quint8>(mask[k] ^ (sums[k] & 0xFF));
        const auto high = static_cast<quint8>(mask[k + 4] ^ (sums[k] >> 8));
        if (static_cast<quint8>(file[headerAt + 0x10 + k]) != low ||
            static_cast<quint8>(file[headerAt + 0x14 + k]) != high)
            return QStringLiteral("masked");
    }
    return std::nullopt;
}

} // namespace quillory
