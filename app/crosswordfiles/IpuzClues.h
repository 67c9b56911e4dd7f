#pragma once

#include "crosswordfiles/CrosswordAssembly.h"

#include <QJsonObject>

#include <optional>

namespace quillory {

// The `clues` of an ipuz crossword: the Across and Down lists (a list's name may carry a
// label after a colon), each clue a [number, clue] pair, a clue object with `number`,
// `clue` and optional `cells`, or a bare clue without a number. Lists that run another
// way refuse the file.
std::optional<CrosswordFileRead> readIpuzClues(const QJsonObject& root, QVector<DraftClue>& clues);

} // namespace quillory
