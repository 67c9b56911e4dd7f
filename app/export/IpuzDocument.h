#pragma once

#include "core/Crossword.h"

#include <QJsonObject>

namespace quillory {

// The crossword as an ipuz document, the open JSON format other crossword programs read:
// its grid with blocks ("#") and clue numbers, the solution, and the Across and Down clues
// by number. The grid is the crossword's open area, as the screen shows it once trimmed.
QJsonObject ipuzCrossword(const QString& title, const Crossword& crossword);

} // namespace quillory
