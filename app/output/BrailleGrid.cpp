#include "output/BrailleGrid.h"

#include <algorithm>

namespace quillory {
namespace {

// The column guide: the figures 1 to 9 and 0 over and over, one over each column. A
// braille table writes them behind a number sign, which then takes the blank between the
// row numbers and the squares; a table without one starts at the first column.
QString columnGuide(int columns, int margin, BrailleTranslator& translator) {
    QString figures;
    for (int c = 1; c <= columns; ++c)
        figures += QChar(u'0' + c % 10);
    const QString cells = translator.translate(figures);
    if (cells.size() == columns + 1)
        return QString(margin, u' ') + cells;
    if (cells.size() == columns)
        return QString(margin + 1, u' ') + cells;
    return {};
}

} // namespace

QStringList numberedGridLines(const QStringList& rows, int width, BrailleTranslator& translator) {
    int columns = 0;
    for (const QString& row : rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    QStringList numbers;
    int margin = 0;
    for (int r = 1; r <= rows.size(); ++r) {
        numbers.append(translator.translate(QString::number(r)));
        margin = std::max(margin, static_cast<int>(numbers.back().size()));
    }
    if (rows.isEmpty() || margin + 1 + columns > width)
        return {};
    const QString guide = columnGuide(columns, margin, translator);
    if (guide.isEmpty())
        return {};
    QStringList lines{guide};
    for (qsizetype r = 0; r < rows.size(); ++r)
        lines.append(numbers[r].rightJustified(margin) + u' ' + rows[r]);
    return lines;
}

} // namespace quillory
