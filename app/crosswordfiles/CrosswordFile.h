#pragma once

#include "crosswordfiles/StandardCrossword.h"

#include <QString>

namespace quillory {

// Whether a path names a standard crossword file, by its extension (".ipuz", ".puz").
bool isCrosswordFileName(const QString& path);

// Reads the standard crossword file at the path: only a regular file within the readers'
// size cap is read, without blocking on a pipe or a device; an Across Lite file is told
// by its mark, anything else is read as ipuz.
CrosswordFileRead readCrosswordFile(const QString& path);

// Whether a file read whole is a standard crossword file: by its extension, by the Across
// Lite mark, or by the JSON object an ipuz file starts with (our own puzzle files start with
// a line of text, never with "{").
bool looksLikeCrosswordFile(const QByteArray& bytes, const QString& path);

// Reads a crossword file already read whole from `path`, as readCrosswordFile does.
CrosswordFileRead readCrosswordBytes(const QByteArray& bytes, const QString& path);

} // namespace quillory
