#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace quillory {

// One row of the Across or Down list: the clue number of its first cell and the placed
// word it asks for.
struct ClueEntry {
    int number = 0;
    int row = 0; // the first cell, in the cell matrix
    int col = 0;
    QString word;
    QString clue;
};

struct NumberedCell {
    int row = 0;
    int col = 0;
    int number = 0;
};

struct CrosswordNumbering {
    QVector<NumberedCell> cells; // in reading order, numbered from 1
    QVector<ClueEntry> across;   // in list order
    QVector<ClueEntry> down;
};

// Finds where each placed word starts a run of letters, across and down, and numbers
// those first cells in reading order, one number per cell: a cell that starts both an
// Across and a Down entry has one number in both lists, and a word placed twice has a
// number at each place.
//
// A run is compared with the placed words after every letter, so a placed word at the
// start of a longer one, across or down, gives way to it: the number's answer is what the
// cells spell, and a row for the shorter word could never be solved.
CrosswordNumbering numberCrossword(const QVector<QVector<QString>>& cells,
                                   const QStringList& placedWords, const QStringList& placedClues);

} // namespace quillory
