#pragma once

#include "export/ExportArguments.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillory {

// Why the export may not write where the options say, or nothing when it may. It never
// writes over the list or the password file it reads (through any path, symbolic or hard
// link), never in the place of a folder, device, named pipe or socket, and never sends a PDF
// to a terminal.
std::optional<QString> refusedOutput(const ExportOptions& options);

// Writes the export to `output` ("-" is the standard output); a file is replaced only once
// every byte is written. Says why it failed.
std::optional<QString> writeExport(const QString& output, const QByteArray& bytes);

} // namespace quillory
