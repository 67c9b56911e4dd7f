#pragma once

#include <QString>

namespace quillory {

// Why an export stopped, and the exit code the command line ends with.
struct ExportStop {
    int code = 0;
    QString why;
};

} // namespace quillory
