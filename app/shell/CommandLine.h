#pragma once

#include "document/ProgramState.h"

#include <QStringList>

namespace quillory {

// Splits a command line at spaces and tabs, with no quoting: a quote is an ordinary
// character. Collects at most maxArguments arguments.
QStringList getCommandLine(const QString& commandLine, int maxArguments);
// The command line as the program received it: its arguments joined by spaces.
QString joinedArguments(const QStringList& argumentsWithoutProgram);
// Only the first argument counts: exactly "/updated" is the switch, anything else a
// file to open.
void applyCommandLine(const QStringList& arguments, ProgramState& state);
// The canonical absolute path, or empty when the path does not exist.
QString longPathName(const QString& path);

} // namespace quillory
