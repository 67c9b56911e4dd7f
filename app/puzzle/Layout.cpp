#include "puzzle/Layout.h"

#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

#include <tessary/gridgen.h>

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

GridLayout layOutOnce(tessary::GridGen& generator, const QStringList& words, int count, int rows,
                      int cols) {
    QString wordString;
    for (int i = 0; i < count; ++i)
        wordString += u' ' + words[i];
    std::string grid;
    const QByteArray bytes = toCodePage(wordString);
    const tessary::Status status =
        generator.Grid(rows, cols, std::string_view(bytes.data(), bytes.size()), grid);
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

GridLayout layOutWords(QStringList& words, int count, std::mt19937& random,
                       tessary::GridGen& generator, bool& reshuffle) {
    int rows = kLayoutRequestedSize;
    int cols = kLayoutRequestedSize;
    for (int tries = 1;; ++tries) {
        if (reshuffle) {
            shuffleWords(words, count, random);
            reshuffle = false;
        }
        GridLayout layout = layOutOnce(generator, words, count, rows, cols);
        layout.tries = tries;
        if (layout.placedCount == count)
            return layout;
        reshuffle = true;
        if (tries == kLayoutTries)
            return layout;
        rows = layout.rows;
        cols = layout.cols;
    }
}

GridLayout generateLayout(QStringList words, std::uint32_t seed) {
    std::mt19937 random(seed);
    tessary::GridGen generator;
    bool reshuffle = true;
    return layOutWords(words, static_cast<int>(words.size()), random, generator, reshuffle);
}

} // namespace quillory
