#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace quillory {

// Asks for a list's password on the terminal, without showing what is typed. Nothing when
// the program does not run on a terminal (a script gives --password-file instead).
std::optional<QString> askPasswordOnTerminal(const QString& listName, QTextStream& err);

// A password file holds one line; anything much longer is not one.
inline constexpr qint64 kMaxPasswordFileBytes = 4096;

// The first line of a file, without its line end; nothing when the file is not a regular
// file of at most kMaxPasswordFileBytes or cannot be read, with the sentence that says why
// in `why`.
std::optional<QString> readPasswordFile(const QString& path, QString& why);

} // namespace quillory
