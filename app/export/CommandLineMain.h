#pragma once

#include "export/ProgramArguments.h"

#include <QStringList>

namespace quillory {

// The program's arguments without its name, as the shell passed them.
QStringList programArguments(int argc, char** argv);

// Runs what the command line asks for other than the window (the help, the version, a
// refusal of bad arguments or an export) with no window, sound or speech, and no display
// at all: the pages are drawn on the offscreen platform. Returns the exit code.
int commandLineMain(char** argv, const ProgramStart& start);

} // namespace quillory
