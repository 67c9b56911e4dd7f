#pragma once

#include "export/ExportArguments.h"
#include "export/ExportStop.h"

#include <QByteArray>
#include <QTextStream>

#include <optional>

namespace quillory {

// Writes the export of a standard crossword file (ipuz or Across Lite) already read whole:
// its own crossword, never laid out again, headed by the title, author and copyright it
// gives. A word search of it, a class set and an answer key with no solution to fill it
// in are refused; a seed or a password file, which only our lists use, is passed over with
// a word on `err`. A file the readers refuse stops the export, and nothing is written.
std::optional<ExportStop> exportCrosswordFile(const ExportOptions& options, const QByteArray& bytes,
                                              QTextStream& err);

} // namespace quillory
