#pragma once

#include "export/ExportArguments.h"

#include <QStringList>

namespace quillory {

// What the program was started for, read from all of its arguments before any window,
// display or other copy is looked for.
struct ProgramStart {
    enum class Mode {
        Window,       // the window, with the file to open or "/updated"
        Help,         // --help
        Version,      // --version
        Export,       // --export: a class set with no window
        BadArguments, // nothing is opened: `error` says why
    };
    Mode mode = Mode::Window;
    QStringList windowArguments; // the arguments that are not options, as the window reads them
    ExportOptions exportOptions;
    QString error; // one line
};

ProgramStart readProgramArguments(const QStringList& argumentsWithoutProgram);

// The text of --help: every option, the exit codes.
QString programUsage();

// The line of --version.
QString versionLine();

} // namespace quillory
