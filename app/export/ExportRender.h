#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "export/ExportArguments.h"
#include "export/ExportStop.h"

#include <QByteArray>

#include <optional>

namespace quillory {

// The bytes of the export the options ask for, made from the puzzle in the document as the
// window's print, emboss and answer key make them: the pages, the braille document, the ipuz file
// or the text. Why it could not be made, when it could not.
std::optional<ExportStop> renderExport(const ExportOptions& options, const PuzzleDocument& doc,
                                       const ShownPuzzle& shown, QByteArray& bytes);

} // namespace quillory
