#pragma once

#include "document/PuzzleDocument.h"
#include "output/PrintedGrid.h"

#include <QStringList>

#include <optional>

namespace quillory {

// The title an answer key prints under: the list's title followed by "Answer key".
QString answerKeyTitle(const QString& title);

// A word search's answer key: the letters of the placed words stay and every other square
// is left blank, so the words stand out without relying on colour.
void keepWordSearchAnswers(PrintedGrid& grid, const QStringList& placedWords);

// The green the screen gives the squares of a word the student found.
inline const QColor kFoundWordColour = QColor(0, 255, 0);

// A word search printed half-way through: the squares of each word found are green, as on
// screen.
void showFoundWords(PrintedGrid& grid, const QStringList& foundWords);

// Why the puzzle has no answer key, or nothing when it has one: a crossword file that gives
// no solution, or only a scrambled one, has no letters to fill the key in with.
std::optional<QString> missingAnswerKey(const PuzzleDocument& doc);

} // namespace quillory
