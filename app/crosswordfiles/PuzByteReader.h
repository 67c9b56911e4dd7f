#pragma once

#include <QByteArrayView>

#include <optional>

namespace quillory {

// A cursor over a file's bytes that never reads past their end: each step gives the bytes
// asked for, or nothing where the file is too short.
class PuzByteReader {
public:
    PuzByteReader(QByteArrayView bytes, qsizetype at) : bytes_(bytes), at_(at) {}

    qsizetype remaining() const { return bytes_.size() - at_; }
    std::optional<QByteArrayView> take(qsizetype count);
    std::optional<quint16> word();
    // The bytes up to the next NUL, which is passed over.
    std::optional<QByteArrayView> string();

private:
    QByteArrayView bytes_;
    qsizetype at_;
};

} // namespace quillory
