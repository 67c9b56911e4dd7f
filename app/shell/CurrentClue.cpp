#include "shell/CurrentClue.h"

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
    connect(&grid_, &GridModel::reset, this, &CurrentClue::refresh);
    connect(&doc_.crosswordPlay, &CrosswordPlay::started, this, &CurrentClue::follow);
    connect(&doc_.crosswordPlay, &CrosswordPlay::stopped, this, [this] { show(QString()); });
    if (PlaySession* session = doc_.crosswordPlay.session())
        follow(*session);
}

void CurrentClue::follow(PlaySession& session) {
    connect(&session, &PlaySession::cursorMoved, this, &CurrentClue::refresh);
    connect(&session, &PlaySession::letterTyped, this, &CurrentClue::refresh);
    connect(&session, &PlaySession::letterErased, this, &CurrentClue::refresh);
    refresh();
}

void CurrentClue::show(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    emit changed(text_);
}

void CurrentClue::refresh() {
    show(textAtCursor());
}

QString CurrentClue::textAtCursor() const {
    const PlaySession* session = doc_.crosswordPlay.session();
    if (!shown_.isCrossword() || grid_.rows() == 0 || !session)
        return {};
    const Crossword& crossword = session->crossword();
    const CellPos cursor = session->cursor();
    const Direction going = session->direction();
    std::optional<EntryPattern> entry = entryPatternThrough(crossword, cursor, going);
    if (!entry)
        entry = entryPatternThrough(crossword, cursor, crossing(going));
    return entry ? lineFor(*entry) : kNotInAWord;
}

} // namespace quillory
