#pragma once

#include <QIODevice>
#include <QStringList>

#include <optional>

namespace quillory {

// The program writes 8-bit text in its code page, but a teacher's editor on this platform
// writes UTF-8, often with a byte-order mark. Reading takes UTF-8 when the text starts with
// the mark, or when it holds bytes above 127 that all read as UTF-8 (code page text almost
// never does); any other text is read in the code page, as the older files were written.
QString decodeText(const QByteArray& bytes);

// Reading takes CR LF, a lone CR or a lone LF as the end of a line (files made on this
// platform end their lines with LF); a last line without an end still counts, a file
// ending with a line end has no empty line after it. Nothing when the device cannot be
// read.
std::optional<QStringList> readTextLines(QIODevice& device);

enum class TextEncoding {
    CodePage,     // one byte a character; characters outside the code page become "?"
    Utf8WithMark, // any character, marked so that a reader knows
};

// Writes each line followed by CR LF; false when the device refuses a byte.
bool writeTextLines(QIODevice& device, const QStringList& lines,
                    TextEncoding encoding = TextEncoding::CodePage);

// True when every character of the lines has a byte of its own in the code page.
bool fitsCodePage(const QStringList& lines);

} // namespace quillory
