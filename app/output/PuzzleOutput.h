#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/GridModel.h"
#include "output/EmbossDocument.h"
#include "output/PrintLayout.h"

namespace quillory {

// What File > Print and File > Emboss make of the puzzle on screen, as functions of the
// document and a grid, so that the class sets exported from the command line are the same
// pages and the same braille.

// The pages of the puzzle drawn from `grid`: the grid on screen, or an answer key's.
PrintInput printInputFor(const PuzzleDocument& doc, const ShownPuzzle& shown, const GridModel& grid,
                         bool answerKey = false, const PrintStyle& style = {});

QByteArray embossedPuzzle(const PuzzleDocument& doc, const ShownPuzzle& shown,
                          const GridModel& grid, BrailleTranslator& translator,
                          const EmbossLayout& layout, bool answerKey = false);

// Makes `key` the answer key's grid for the puzzle on `screen`.
void makeAnswerGrid(const PuzzleDocument& doc, const ShownPuzzle& shown, const GridModel& screen,
                    GridModel& key);

} // namespace quillory
