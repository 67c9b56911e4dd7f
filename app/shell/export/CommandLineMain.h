#pragma once

namespace quillory {

// True when the program was started for its command line (--export or --help) rather
// than for its window.
bool wantsCommandLine(int argc, char** argv);

// Runs the command line with no window, sound or speech: it works with no display at all,
// since the pages are drawn on the offscreen platform. Returns the exit code.
int commandLineMain(int argc, char** argv);

} // namespace quillory
