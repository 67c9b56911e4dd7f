#include "core/SessionSnapshot.h"

#include <QSet>

namespace quillory {
namespace {

QString squareName(CellPos pos) {
    return QStringLiteral("row %1, column %2").arg(pos.row + 1).arg(pos.col + 1);
}

QString entryName(EntryId id) {
    return QStringLiteral("%1 %2").arg(id.number).arg(
        id.direction == Direction::Across ? QStringLiteral("across") : QStringLiteral("down"));
}

std::optional<QString> typedMisfit(const QVector<TypedSquare>& typed, const Crossword& crossword) {
    QSet<QPair<int, int>> seen;
    for (const TypedSquare& square : typed) {
        if (!crossword.contains(square.pos) || crossword.cell(square.pos).isBlocked())
            return QStringLiteral("a letter is kept for %1, which is not a square of this grid")
                .arg(squareName(square.pos));
        if (!isSquareLetter(square.letter))
            return QStringLiteral("the letter kept for %1 is not one a square can hold")
                .arg(squareName(square.pos));
        const QPair<int, int> key{square.pos.row, square.pos.col};
        if (seen.contains(key))
            return QStringLiteral("two letters are kept for %1").arg(squareName(square.pos));
        seen.insert(key);
    }
    return std::nullopt;
}

std::optional<QString> foundMisfit(const QVector<EntryId>& found, const Crossword& crossword) {
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (!entryWithId(crossword, found[i]))
            return QStringLiteral("the word found at %1 is not an entry of this grid")
                .arg(entryName(found[i]));
        if (found.indexOf(found[i]) != i)
            return QStringLiteral("%1 is kept as found twice").arg(entryName(found[i]));
    }
    return std::nullopt;
}

} // namespace

QStringList shapeOf(const Crossword& crossword) {
    QStringList rows;
    for (int r = 0; r < crossword.rows(); ++r) {
        QString row;
        for (int c = 0; c < crossword.cols(); ++c)
            row += crossword.cell({r, c}).isBlocked() ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

bool isSquareLetter(QChar letter) {
    return letter.isPrint() && !letter.isSpace() && letter.toUpper() == letter;
}

std::optional<Entry> entryWithId(const Crossword& crossword, EntryId id) {
    for (const Entry& entry : crossword.entries()) {
        if (idOf(entry) == id)
            return entry;
    }
    return std::nullopt;
}

std::optional<QString> misfitOf(const SessionSnapshot& snapshot, const Crossword& crossword) {
    if (snapshot.shape != shapeOf(crossword))
        return QStringLiteral("it was kept for a grid of another shape");
    if (!crossword.contains(snapshot.cursor))
        return QStringLiteral("its cursor, at %1, is off the grid")
            .arg(squareName(snapshot.cursor));
    if (std::optional<QString> why = typedMisfit(snapshot.typed, crossword))
        return why;
    return foundMisfit(snapshot.found, crossword);
}

} // namespace quillory
