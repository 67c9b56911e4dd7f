#pragma once

#include <QColor>

namespace quillory {

// Selected cells, while a word is marked: a dark fill under light letters, far from the
// white of the other squares and from the green of found words, and framed inside.
inline const QColor kSelectionFill = QColor(0, 0, 128);
inline const QColor kSelectionText = QColor(255, 255, 255);
// Letters of a word found, or of a crossword entry checked right: a mid green, dark
// letters and a bar under the letter, so that the state shows without its colour.
inline const QColor kFoundFill = QColor(0, 150, 0);
inline const QColor kFoundText = QColor(0, 0, 0);

// Contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// What a square shows: its fill, the colour of its letter and the mark of its state.
enum class CellMark { None, Selected, Found };
struct ShownCell {
    QColor fill;
    QColor text;
    CellMark mark = CellMark::None;
};
ShownCell shownCell(bool blocked, bool selected, bool found, const QColor& back, const QColor& fore,
                    const QColor& blockedFill);

// The cursor's frame on one side of a square: the ring next to the neighbour and the ring
// next to the square's own fill. Each ring stands out 3 to 1 or more against what it
// touches, so the frame shows against any pair of squares; on an open square beside open
// squares both rings are the one dark red.
struct FrameRings {
    QColor outer;
    QColor inner;
};
FrameRings cursorFrameRings(const QColor& fill, const QColor& neighbour);
// The frame's thickness grows with the square, never under 3 pixels.
int cursorFrameWidth(int square);

} // namespace quillory
