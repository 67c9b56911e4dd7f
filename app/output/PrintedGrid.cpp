#include "output/PrintedGrid.h"

#include "puzzle/CellSize.h"

#include <algorithm>

namespace quillory {

QRect openArea(const Crossword& crossword) {
    QRect area;
    for (int r = 0; r < crossword.rows(); ++r) {
        for (int c = 0; c < crossword.cols(); ++c) {
            if (!crossword.cell({r, c}).isBlocked())
                area |= QRect(c, r, 1, 1);
        }
    }
    return area;
}

PrintedGrid crosswordSheet(const Crossword& crossword, CrosswordLetters letters, QColor foreColor,
                           QColor backColor) {
    const QRect area = openArea(crossword);
    PrintedGrid sheet;
    sheet.crossword = true;
    sheet.foreColor = foreColor;
    sheet.backColor = backColor;
    sheet.rowHeights.fill(kCrosswordCellTwips, area.height());
    sheet.colWidths.fill(kCrosswordCellTwips, area.width());
    for (int r = area.top(); r <= area.bottom(); ++r) {
        QVector<PrintedSquare> row;
        for (int c = area.left(); c <= area.right(); ++c) {
            const PuzzleCell& cell = crossword.cell({r, c});
            PrintedSquare square;
            square.blocked = cell.isBlocked();
            square.number = cell.kind == CellKind::Numbered ? cell.number : 0;
            const QChar shown = letters == CrosswordLetters::Answers ? cell.answer : cell.typed;
            if (!square.blocked && shown.isLetter())
                square.letter = QString(shown.toUpper());
            square.bold = true;
            row.append(square);
        }
        sheet.squares.append(row);
    }
    return sheet;
}

PrintedGrid wordSearchSheet(const WordSearchLetters& letters, int firstGridCol, qreal fontSize,
                            QColor foreColor, QColor backColor) {
    const int first = std::max(firstGridCol, 0);
    int cols = 0;
    for (const QString& row : letters.rows)
        cols = std::max(cols, static_cast<int>(row.size()));
    PrintedGrid sheet;
    sheet.foreColor = foreColor;
    sheet.backColor = backColor;
    for (int c = first; c < cols; ++c)
        sheet.colWidths.append(letters.cellTwips);
    for (const QString& letterRow : letters.rows) {
        sheet.rowHeights.append(letters.cellTwips);
        QVector<PrintedSquare> row;
        for (int c = first; c < cols; ++c) {
            const QChar letter = c < letterRow.size() ? letterRow[c] : QChar(u' ');
            PrintedSquare square;
            square.blocked = letter == u'*';
            if (!square.blocked && !letter.isSpace())
                square.letter = QString(letter);
            square.fontSize = fontSize;
            square.bold = true;
            row.append(square);
        }
        sheet.squares.append(row);
    }
    return sheet;
}

} // namespace quillory
