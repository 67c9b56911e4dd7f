#pragma once

#include "output/PrintedGrid.h"

#include <QStringList>

namespace quillory {

// The title an answer key prints under: the list's title followed by "Answer key".
QString answerKeyTitle(const QString& title);

// A word search's answer key: the letters of the placed words stay and every other square
// is left blank, so the words stand out without relying on colour.
void keepWordSearchAnswers(PrintedGrid& grid, const QStringList& placedWords);

} // namespace quillory
