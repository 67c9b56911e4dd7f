#include "shell/CommandLine.h"

#include <QFileInfo>

namespace quillory {

QStringList getCommandLine(const QString& commandLine, int maxArguments) {
    QStringList arguments;
    bool inArgument = false;
    for (QChar ch : commandLine) {
        if (ch == u' ' || ch == u'\t') {
            inArgument = false;
            continue;
        }
        if (!inArgument) {
            if (arguments.size() >= maxArguments)
                break;
            arguments.append(QString());
            inArgument = true;
        }
        arguments.last().append(ch);
    }
    return arguments;
}

QString joinedArguments(const QStringList& argumentsWithoutProgram) {
    return argumentsWithoutProgram.join(u' ');
}

void applyCommandLine(const QStringList& arguments, ProgramState& state) {
    const QString first = arguments.value(0);
    if (first == QLatin1String("/updated"))
        state.cmdSwitch = first;
    else
        state.cmdFilePath = first;
}

QString longPathName(const QString& path) {
    if (path.isEmpty())
        return {};
    return QFileInfo(path).canonicalFilePath();
}

} // namespace quillory
