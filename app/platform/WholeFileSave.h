#pragma once

#include <QSaveFile>
#include <QString>

#include <optional>

namespace quillory {

// Puts a QSaveFile in the place of the old file only when every byte reached the disk.
// QSaveFile keeps small writes in a buffer until it closes, and a write that fails only
// then (a full disk, a file size limit) does not stop its commit: the old file would be
// replaced by a cut one. So the buffer is written out first, and any failure cancels the
// save and leaves the old file whole. Returns why it failed; nothing when the new file is
// in place.
std::optional<QString> commitWhole(QSaveFile& file);

// Writes bytes as a whole new file at path, or leaves the old one as it was and says why.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace quillory
