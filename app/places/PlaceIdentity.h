#pragma once

#include <QByteArray>
#include <QString>

namespace quillory {

// Which puzzle a kept place belongs to: the puzzle file's absolute path, and a hash of the
// file's content, so that a list changed since (a word added, a clue put right) starts
// afresh instead of bringing letters back onto another puzzle.
struct PlaceIdentity {
    QString puzzlePath;
    QByteArray contentHash; // SHA-256, in hexadecimal

    friend bool operator==(const PlaceIdentity&, const PlaceIdentity&) = default;
};

// The identity of the puzzle file at `path` whose bytes are `content`, as opened.
PlaceIdentity placeIdentity(const QString& path, const QByteArray& content);

// The name of the file that keeps the place of the puzzle at that path: a hash of the path,
// so that any path, however long or odd its characters, gives a plain file name.
QString placeFileName(const QString& puzzlePath);

} // namespace quillory
