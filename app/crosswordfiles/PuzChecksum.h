#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

#include <optional>

namespace quillory {

// The 16-bit checksum of the Across Lite format over a run of bytes, going on from `start`:
// rotate right by one bit, then add the byte.
quint16 puzChecksum(QByteArrayView bytes, quint16 start = 0);

// The parts of a file the header's checksums cover.
struct PuzChecked {
    QByteArrayView header; // the 8 bytes from the width to the scrambled tag
    QByteArrayView solution;
    QByteArrayView fill;
    // The strings as stored, without their terminating NUL.
    QByteArrayView title, author, copyright, notes;
    QVector<QByteArrayView> clues;
    bool notesCounted = false; // versions from 1.3 on count the notes
};

// Compares the four checksums the header carries (the whole file's, the header's and the
// masked ones) with the contents; the name of the first that differs, or nothing.
std::optional<QString> wrongPuzChecksum(const QByteArray& file, qsizetype headerAt,
                                        const PuzChecked& parts);

} // namespace quillory
