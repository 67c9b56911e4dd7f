#include "shell/CommandLine.h"

#include <QFileInfo>

namespace quillory {

QStringList getCommandLine(const QStringList& argumentsWithoutProgram, int maxArguments) {
    return argumentsWithoutProgram.mid(0, maxArguments);
}

StartRequest readStartRequest(const QStringList& arguments) {
    const QString first = arguments.value(0);
    if (first == QLatin1String("/updated"))
        return {first, {}};
    return {{}, first};
}

QString longPathName(const QString& path) {
    if (path.isEmpty())
        return {};
    return QFileInfo(path).canonicalFilePath();
}

} // namespace quillory
