#pragma once

#include "output/PrintLayout.h"

#include <QByteArray>

namespace quillory {

// The printed pages as a PDF document, as File > Print writes them to a file. The time of
// writing is the one thing that would differ between two runs, so it is left out: the
// same puzzle gives the same bytes.
bool printedPdf(const PrintInput& input, QByteArray& bytes);

// Blanks the creation time of a PDF document in place, keeping every byte offset.
void clearCreationTime(QByteArray& pdf);

} // namespace quillory
