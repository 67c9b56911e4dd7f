#pragma once

#include "core/Crossword.h"
#include "document/PuzzleDocument.h"

#include <QColor>
#include <QRect>
#include <QVector>

#include <optional>

namespace quillory {

// A square as it goes on paper and into braille: blocked, or open with its clue number (a
// crossword's) and the letter it shows.
struct PrintedSquare {
    bool blocked = false;
    int number = 0; // 0 for none
    QString letter; // empty for a square that shows none
    // The look the screen gives a word search's letters; a crossword's squares keep none.
    std::optional<QColor> foreColor;
    std::optional<QColor> backColor;
    Qt::Alignment alignment = Qt::AlignCenter;
    qreal fontSize = 0;
    bool bold = false;
};

// The grid as printed and embossed: the visible squares only, row by row from the top-left
// one, with the height of each row and the width of each column in twips.
struct PrintedGrid {
    bool crossword = false;
    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
    QVector<int> rowHeights;
    QVector<int> colWidths;
    QVector<QVector<PrintedSquare>> squares; // [row][column]

    int rows() const { return static_cast<int>(squares.size()); }
    int cols() const { return static_cast<int>(colWidths.size()); }
    const PrintedSquare& square(int row, int col) const { return squares[row][col]; }
};

// Which letters a crossword's open squares show: the student's, or every answer.
enum class CrosswordLetters { Typed, Answers };

// The smallest block of squares that holds every open square of the crossword, in its rows
// and columns: the grid as the screen shows it once its empty border is trimmed. Empty for a
// crossword with no open square.
QRect openArea(const Crossword& crossword);

// The crossword's open area as printed: blocked squares, clue numbers, and the letters
// asked for, in the colours the screen gives its open squares.
PrintedGrid crosswordSheet(const Crossword& crossword, CrosswordLetters letters,
                           QColor foreColor = Qt::black, QColor backColor = Qt::white);

// A word search as the screen shows it, from its first visible column: its letters large,
// bold and centred in squares of the size it was laid out for, in the grid's colours.
PrintedGrid wordSearchSheet(const WordSearchLetters& letters, int firstGridCol, qreal fontSize,
                            QColor foreColor = Qt::black, QColor backColor = Qt::white);

} // namespace quillory
