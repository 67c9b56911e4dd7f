#pragma once

#include <QIODevice>
#include <QStringList>

#include <optional>

namespace quillory {

// How text without the UTF-8 byte-order mark is read; text with it is always UTF-8.
enum class Unmarked {
    // A teacher's editor on this platform writes UTF-8, often without the mark: text that
    // holds bytes above 127 that all read as UTF-8 is taken as UTF-8 (code page text
    // almost never does), any other in the code page, as the older files were written.
    MayBeUtf8,
    // A file only the program writes, where every UTF-8 file carries the mark: anything
    // else is code page text, even one whose bytes would also read as UTF-8.
    CodePage,
};

QString decodeText(const QByteArray& bytes, Unmarked unmarked = Unmarked::MayBeUtf8);

// Reading takes CR LF, a lone CR or a lone LF as the end of a line (files made on this
// platform end their lines with LF); a last line without an end still counts, a file
// ending with a line end has no empty line after it. Nothing when the device cannot be
// read.
std::optional<QStringList> readTextLines(QIODevice& device,
                                         Unmarked unmarked = Unmarked::MayBeUtf8);

enum class TextEncoding {
    CodePage,     // one byte a character; characters outside the code page become "?"
    Utf8WithMark, // any character, marked so that a reader knows
};

// Writes each line followed by CR LF; false when the device refuses a byte.
bool writeTextLines(QIODevice& device, const QStringList& lines,
                    TextEncoding encoding = TextEncoding::CodePage);

} // namespace quillory
