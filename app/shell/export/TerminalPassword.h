#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace quillory {

// Asks for a list's password on the terminal, without showing what is typed. Nothing when
// the program does not run on a terminal (a script gives --password-file instead).
std::optional<QString> askPasswordOnTerminal(const QString& listName, QTextStream& err);

// The first line of a file, without its line end; nothing when the file cannot be read,
// with the reason in `why`.
std::optional<QString> readPasswordFile(const QString& path, QString& why);

} // namespace quillory
