#pragma once

#include <QStringList>

namespace quillory {

// The first maxArguments arguments as the program received them. The shell that started
// the program has already split its command line and removed the quotes, so an argument
// is taken whole: a path with spaces in it stays one path.
QStringList getCommandLine(const QStringList& argumentsWithoutProgram, int maxArguments);
// What the program was started for. Only the first argument counts: exactly "/updated" is
// the switch, anything else a file to open.
struct StartRequest {
    QString switchArgument; // "/updated" after an update, else empty
    QString filePath;       // the file to open, empty for none
};
StartRequest readStartRequest(const QStringList& arguments);
// The canonical absolute path, or empty when the path does not exist.
QString longPathName(const QString& path);

} // namespace quillory
