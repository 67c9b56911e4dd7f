#pragma once

#include <QString>

namespace quillory {

// What a screen reader says for a grid cell's text: "blocked" for a blocked cell,
// "empty" for one with nothing typed yet, "3, C" or "3, empty" for a numbered cell (the
// number, then the letter typed), the letter alone otherwise.
QString spokenCellText(const QString& text);

} // namespace quillory
