#include "core/Layout.h"

#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

#include <tessary/gridgen.h>

#include <QRegularExpression>

#include <algorithm>

namespace quillory {

QVector<QVector<QString>> GridLayout::cells() const {
    QVector<QVector<QString>> matrix(rows, QVector<QString>(cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            matrix[r][c] = text.mid(r * cols + c, 1);
    }
    return matrix;
}

void shuffleWords(QStringList& words, int count, std::mt19937& random) {
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    for (int i = 0; i < count; ++i) {
        const int j = std::min(static_cast<int>(draw(random) * count), count - 1);
        words.swapItemsAt(i, j);
    }
}

LayoutExtent layoutExtent(const GridLayout& layout, QSize area) {
    int top = layout.rows, bottom = -1, left = layout.cols, right = -1;
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.cols; ++c) {
            if (layout.text.at(r * layout.cols + c) == u'*')
                continue;
            top = std::min(top, r);
            bottom = std::max(bottom, r);
            left = std::min(left, c);
            right = std::max(right, c);
        }
    }
    if (bottom < 0)
        return {};
    LayoutExtent extent{bottom - top + 1, right - left + 1, 0};
    extent.squarePx = std::min(area.width() / extent.cols, area.height() / extent.rows);
    return extent;
}

QString layoutKey(const GridLayout& layout) {
    QStringList rows;
    int left = layout.cols;
    int right = -1;
    for (int r = 0; r < layout.rows; ++r) {
        const QString row = layout.text.mid(r * layout.cols, layout.cols);
        static const QRegularExpression letter(QStringLiteral("[^*]"));
        const qsizetype first = row.indexOf(letter);
        if (first < 0)
            continue;
        left = std::min(left, static_cast<int>(first));
        right = std::max(right, static_cast<int>(row.lastIndexOf(letter)));
        rows << row;
    }
    for (QString& row : rows)
        row = row.mid(left, right - left + 1);
    return rows.join(u'\n');
}

bool isBetterLayout(const GridLayout& candidate, const GridLayout& kept, QSize area) {
    if (candidate.placedCount != kept.placedCount)
        return candidate.placedCount > kept.placedCount;
    const LayoutExtent a = layoutExtent(candidate, area);
    const LayoutExtent b = layoutExtent(kept, area);
    if (a.squarePx != b.squarePx)
        return a.squarePx > b.squarePx;
    return a.rows * a.cols < b.rows * b.cols;
}

GridLayout layOutOnce(tessary::GridGen& generator, const QStringList& words, int count, int rows,
                      int cols) {
    QString wordString;
    for (int i = 0; i < count; ++i)
        wordString += u' ' + words[i];
    std::string grid;
    const QByteArray bytes = toCodePage(wordString);
    const tessary::Status status = generator.Grid(
        rows, cols, std::string_view(bytes.data(), bytes.size()), grid, tessary::Crossings::Clean);
    if (status != tessary::Status::Ok) {
        throw RuntimeError::of(kErrInvalidArgument,
                               QString::fromLatin1(tessary::StatusMessage(status)));
    }
    GridLayout layout;
    layout.text = fromCodePage(QByteArray::fromStdString(grid));
    layout.rows = generator.Rows();
    layout.cols = generator.Cols();
    layout.placedCount = generator.WordCount();
    layout.tries = 1;
    return layout;
}

QSize layoutRequest(int rows) {
    return rows == kTallLayoutRows ? QSize(kTallLayoutCols, kTallLayoutRows)
                                   : QSize(kLayoutRequestedSize, kLayoutRequestedSize);
}

// A list laid out in its own order (the editor's preview) keeps that order when it fits.
// Once the first tries have all left words out in 24 rows, the rest ask for the tall grid.
GridLayout layOutWords(QStringList& words, int count, std::mt19937& random,
                       tessary::GridGen& generator, bool& reshuffle, QSize area,
                       const QSet<QString>& avoid) {
    GridLayout best;
    QStringList bestOrder;
    bool bestAvoided = false;
    const bool listOrderFirst = !reshuffle;
    bool tall = false;
    int made = 0;
    for (int tries = 1; tries <= kLayoutTries; ++tries) {
        made = tries;
        if (!listOrderFirst || tries > 1)
            shuffleWords(words, count, random);
        tall = tall || (tries == kTriesBeforeTall + 1 && best.placedCount < count);
        const QSize request = layoutRequest(tall ? kTallLayoutRows : kLayoutRequestedSize);
        GridLayout layout = layOutOnce(generator, words, count, request.height(), request.width());
        const bool avoided = !avoid.isEmpty() && avoid.contains(layoutKey(layout));
        if (tries == 1 || (bestAvoided && !avoided) ||
            (avoided == bestAvoided && isBetterLayout(layout, best, area))) {
            best = std::move(layout);
            bestOrder = words;
            bestAvoided = avoided;
        }
        if (listOrderFirst && tries == 1 && best.placedCount == count)
            break;
    }
    words = bestOrder;
    best.tries = made;
    reshuffle = best.placedCount < count;
    return best;
}

GridLayout generateLayout(QStringList words, std::uint32_t seed, QSize area,
                          const QSet<QString>& avoid) {
    std::mt19937 random(seed);
    tessary::GridGen generator;
    bool reshuffle = true;
    return layOutWords(words, static_cast<int>(words.size()), random, generator, reshuffle, area,
                       avoid);
}

} // namespace quillory
