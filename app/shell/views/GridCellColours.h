#pragma once

#include <QColor>
#include <QPalette>

namespace quillory {

// Selected cells, while a word is marked, on a light grid: a dark fill under light
// letters, far from the white of the other squares and from the green of found words,
// and framed inside.
inline const QColor kSelectionFill = QColor(0, 0, 128);
// Letters of a word found, or of a crossword entry checked right, on a light grid: a mid
// green, dark letters and a bar under the letter, so that the state shows without its
// colour.
inline const QColor kFoundFill = QColor(0, 150, 0);

// Contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The grid's colours, taken from a palette (the desktop's, or the colour scheme the
// student chose): open squares in the base colour with letters in the text colour,
// blocked squares solid in the text colour, and a selection and a found word in colours
// that stand out 3 to 1 from the open squares and from each other.
struct GridColours {
    QColor open;
    QColor letter;
    QColor blocked;
    QColor selection;
    QColor selectionText;
    QColor found;
    QColor foundText;
};
GridColours gridColoursFrom(const QPalette& palette);

// What a square shows: its fill, the colour of its letter and the mark of its state.
enum class CellMark { None, Selected, Found };
struct ShownCell {
    QColor fill;
    QColor text;
    CellMark mark = CellMark::None;
};
ShownCell shownCell(bool blocked, bool selected, bool found, const GridColours& colours);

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
