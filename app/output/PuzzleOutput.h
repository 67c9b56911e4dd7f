#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "output/EmbossDocument.h"
#include "output/PrintLayout.h"
#include "output/PrintedGrid.h"

namespace quillory {

// What File > Print and File > Emboss make of the puzzle on screen, as functions of the
// document, so that the class sets exported from the command line are the same pages and
// the same braille. A crossword is read from the document's crossword; a word search from
// the document's word search letters.

// The grid as printed: the puzzle's, or its answer key's.
PrintedGrid puzzleSheet(const PuzzleDocument& doc, const ShownPuzzle& shown);
PrintedGrid answerSheet(const PuzzleDocument& doc, const ShownPuzzle& shown);

PrintInput printInputFor(const PuzzleDocument& doc, const ShownPuzzle& shown,
                         bool answerKey = false, const PrintStyle& style = {});

QByteArray embossedPuzzle(const PuzzleDocument& doc, const ShownPuzzle& shown,
                          BrailleTranslator& translator, const EmbossLayout& layout,
                          bool answerKey = false);

} // namespace quillory
