#include "output/BrailleGrid.h"

#include <algorithm>

namespace quillory {
namespace {

// The column guide over columns first to last (counted from 1): the last figure of each
// column's number. A braille table writes the figures behind a number sign, which then
// takes the blank between the row numbers and the squares; a table without one starts at
// the first column.
QString columnGuide(int first, int last, int margin, BrailleTranslator& translator) {
    QString figures;
    for (int c = first; c <= last; ++c)
        figures += QChar(u'0' + c % 10);
    const int columns = last - first + 1;
    const QString cells = translator.translate(figures);
    if (cells.size() == columns + 1)
        return QString(margin, u' ') + cells;
    if (cells.size() == columns)
        return QString(margin + 1, u' ') + cells;
    return {};
}

} // namespace

NumberedGrid numberedGrid(const QStringList& rows, int width, BrailleTranslator& translator) {
    int columns = 0;
    for (const QString& row : rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    QStringList numbers;
    int margin = 0;
    for (int r = 1; r <= rows.size(); ++r) {
        numbers.append(translator.translate(QString::number(r)));
        margin = std::max(margin, static_cast<int>(numbers.back().size()));
    }
    const int perPart = width - margin - 1;
    if (rows.isEmpty() || columns == 0 || perPart < 1)
        return {};
    NumberedGrid grid;
    for (int first = 0; first < columns; first += perPart) {
        const int last = std::min(first + perPart, columns) - 1;
        const QString guide = columnGuide(first + 1, last + 1, margin, translator);
        if (guide.isEmpty())
            return {};
        NumberedGridPart part;
        if (perPart < columns)
            part.heading = translator.translate(
                QStringLiteral("columns %1 to %2").arg(first + 1).arg(last + 1));
        part.guide = guide;
        for (qsizetype r = 0; r < rows.size(); ++r)
            part.rows.append(numbers[r].rightJustified(margin) + u' ' +
                             rows[r].mid(first, last - first + 1));
        if (first > 0)
            grid.lines.append(QString());
        if (!part.heading.isEmpty())
            grid.lines.append(part.heading);
        grid.lines.append(part.guide);
        grid.lines += part.rows;
        grid.partList.append(part);
        ++grid.parts;
    }
    return grid;
}

} // namespace quillory
