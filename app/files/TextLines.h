#pragma once

#include <QIODevice>
#include <QStringList>

#include <optional>

namespace quillory {

// Every text file of the program is 8-bit text in the program's code page. Reading takes
// CR LF, a lone CR or a lone LF as the end of a line (files made on this platform end
// their lines with LF); a last line without an end still counts, a file ending with a
// line end has no empty line after it. Nothing when the device cannot be read.
std::optional<QStringList> readTextLines(QIODevice& device);

// Writes each line followed by CR LF; false when the device refuses a byte.
bool writeTextLines(QIODevice& device, const QStringList& lines);

} // namespace quillory
