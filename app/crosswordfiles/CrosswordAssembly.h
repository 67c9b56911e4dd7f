#pragma once

#include "crosswordfiles/GridDraft.h"
#include "crosswordfiles/StandardCrossword.h"

#include <QPoint>

namespace quillory {

// A clue as a crossword file gives it.
struct DraftClue {
    int number = 0; // 0 where the file gives none
    Direction direction = Direction::Across;
    QString text;
    // The squares the file lists for the clue, as its [column, row] pairs; empty where it
    // lists none.
    QVector<QPoint> cells;
};

// What a file says about the puzzle besides its grid and clues.
struct DraftDetails {
    QString title;
    QString author;
    QString copyright;
    QString notes;
    bool solutionGiven = false;
    bool scrambled = false;
};

// Makes the playable crossword of a file's grid and clues: each clue's entry runs from the
// square with its number; a clue whose entry the grid does not have refuses the file.
// Across clues come first, then Down, each list in the file's order.
CrosswordFileRead assembleCrossword(const GridDraft& grid, const QVector<DraftClue>& clues,
                                    const DraftDetails& details);

QString directionName(Direction direction);

} // namespace quillory
