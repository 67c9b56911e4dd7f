#include "shell/CurrentClue.h"

#include "play/CrosswordOnScreen.h"
#include "play/EntryPattern.h"

#include <QStringList>

namespace quillory {
namespace {

// The letters as they stand in the grid, an underline for each empty square.
QString lettersShown(const QString& letters) {
    QStringList squares;
    for (QChar letter : letters)
        squares << (letter == u' ' ? QStringLiteral("_") : QString(letter));
    return squares.join(u' ');
}

QString lineFor(const EntryPattern& entry) {
    QString line =
        QString::number(entry.number) +
        (entry.direction == Direction::Down ? QStringLiteral(" Down") : QStringLiteral(" Across"));
    if (!entry.clue.isEmpty())
        line += QStringLiteral(": ") + entry.clue;
    return line + QStringLiteral("   ") + lettersShown(entry.letters);
}

} // namespace

CurrentClue::CurrentClue(const PuzzleDocument& doc, const ShownPuzzle& shown, const GridModel& grid,
                         QObject* parent)
    : QObject(parent), doc_(doc), shown_(shown), grid_(grid) {
    connect(&grid_, &GridModel::cellEntered, this, &CurrentClue::refresh);
    connect(&grid_, &GridModel::cellChanged, this, &CurrentClue::refresh);
    connect(&grid_, &GridModel::reset, this, &CurrentClue::refresh);
}

void CurrentClue::refresh() {
    const QString now = textAtCursor();
    if (now == text_)
        return;
    text_ = now;
    emit changed(text_);
}

QString CurrentClue::textAtCursor() const {
    if (!shown_.isCrossword() || grid_.rows() == 0)
        return {};
    const Crossword crossword = crosswordOnScreen(doc_.puzzle, grid_, shown_.firstGridCol);
    const CellPos cursor{grid_.row(), grid_.col()};
    const Direction going = directionOf(doc_.play.directionDown);
    std::optional<EntryPattern> entry = entryPatternThrough(crossword, cursor, going);
    if (!entry)
        entry = entryPatternThrough(crossword, cursor, crossing(going));
    return entry ? lineFor(*entry) : kNotInAWord;
}

} // namespace quillory
