#include "core/PlaySession.h"

namespace quillory {

PlaySession::PlaySession(Crossword crossword, QObject* parent)
    : QObject(parent), crossword_(std::move(crossword)) {}

void PlaySession::placeCursor(CellPos pos) {
    cursor_ = pos;
    emit cursorMoved(pos);
}

bool PlaySession::moveTo(CellPos pos) {
    if (!crossword_.contains(pos))
        return false;
    placeCursor(pos);
    return true;
}

bool PlaySession::move(Direction direction, int delta) {
    const CellPos target = cursor_.after(direction, delta);
    if (!crossword_.contains(target)) {
        emit edgeReached();
        return false;
    }
    direction_ = direction;
    placeCursor(target);
    return true;
}

bool PlaySession::type(QChar letter) {
    if (!crossword_.contains(cursor_))
        return false;
    PuzzleCell& cell = crossword_.cell(cursor_);
    if (cell.isBlocked())
        return false;
    cell.typed = letter.toUpper();
    emit letterTyped(cursor_, cell.typed);
    const CellPos next = cursor_.after(direction_);
    if (crossword_.contains(next))
        placeCursor(next);
    return true;
}

bool PlaySession::canStepBack() const {
    const CellPos behind = cursor_.after(direction_, -1);
    if (!crossword_.contains(behind))
        return false;
    const PuzzleCell& cell = crossword_.cell(behind);
    if (crossword_.cell(cursor_).isBlocked())
        return cell.hasTypedLetter();
    return !cell.isBlocked() && !(cell.kind == CellKind::Numbered && !cell.hasTypedLetter());
}

bool PlaySession::erase() {
    if (!crossword_.contains(cursor_))
        return false;
    PuzzleCell& here = crossword_.cell(cursor_);
    const bool atFarEdge = !crossword_.contains(cursor_.after(direction_));
    if (!here.isBlocked() && atFarEdge && here.hasTypedLetter()) {
        here.typed = QChar();
        emit letterErased(cursor_);
        return true;
    }
    if (!canStepBack())
        return false;
    placeCursor(cursor_.after(direction_, -1));
    crossword_.cell(cursor_).typed = QChar();
    emit letterErased(cursor_);
    return true;
}

bool PlaySession::clear() {
    if (!crossword_.contains(cursor_))
        return false;
    PuzzleCell& here = crossword_.cell(cursor_);
    if (here.isBlocked() || (here.kind == CellKind::Numbered && !here.hasTypedLetter()))
        return false;
    if (here.hasTypedLetter()) {
        here.typed = QChar();
        emit letterErased(cursor_);
    }
    const CellPos next = cursor_.after(direction_);
    if (crossword_.contains(next))
        placeCursor(next);
    return true;
}

void PlaySession::check() {
    if (!crossword_.contains(cursor_))
        return;
    const std::optional<EntryCheck> crossingCheck = judgeThrough(cursor_, crossing(direction_));
    // On the blocked square after a word the cursor has just left that word.
    const bool afterWord =
        crossword_.cell(cursor_).isBlocked() && !crossword_.entryThrough(cursor_, direction_);
    const std::optional<EntryCheck> travelCheck =
        judgeThrough(afterWord ? cursor_.after(direction_, -1) : cursor_, direction_);
    if (crossingCheck == EntryCheck::NotAvailable || travelCheck == EntryCheck::NotAvailable)
        emit checkingUnavailable();
}

void PlaySession::checkThrough(CellPos pos, Direction direction) {
    if (judgeThrough(pos, direction) == EntryCheck::NotAvailable)
        emit checkingUnavailable();
}

std::optional<EntryCheck> PlaySession::judgeThrough(CellPos pos, Direction direction) {
    const std::optional<Entry> entry = crossword_.entryThrough(pos, direction);
    if (!entry)
        return std::nullopt;
    const EntryCheck result = checkTypedLetters(crossword_.typedLetters(*entry), entry->answer);
    switch (result) {
    case EntryCheck::Right:
        recordFound(*entry);
        break;
    case EntryCheck::Wrong:
        emit wrongEntry(*entry);
        break;
    case EntryCheck::Incomplete:
    case EntryCheck::NotAvailable:
        break;
    }
    return result;
}

void PlaySession::recordFound(const Entry& entry) {
    if (found_.contains(entry.answer)) {
        emit wordFound(entry, false);
        return;
    }
    markFound(entry);
    emit wordFound(entry, true);
    emit progressChanged(foundCount(), wordCount());
    if (isComplete())
        emit completed();
}

void PlaySession::markFound(const Entry& entry) {
    found_.insert(entry.answer);
    if (!foundEntries_.contains(idOf(entry)))
        foundEntries_.append(idOf(entry));
    for (CellPos pos : entry.cells) {
        if (crossword_.contains(pos))
            crossword_.cell(pos).found = true;
    }
}

void PlaySession::restoreFound(const QString& answer) {
    found_.insert(answer);
    for (const Entry& entry : crossword_.entries()) {
        if (entry.answer == answer)
            markFound(entry);
    }
}

bool PlaySession::restoreLetter(CellPos pos, QChar letter) {
    if (!crossword_.contains(pos) || crossword_.cell(pos).isBlocked())
        return false;
    crossword_.cell(pos).typed = letter.toUpper();
    return true;
}

std::optional<Entry> PlaySession::reveal() {
    const std::optional<Entry> entry = crossword_.entryStartingAt(cursor_, direction_);
    if (entry)
        emit answerRevealed(*entry);
    return entry;
}

SessionSnapshot PlaySession::snapshot() const {
    SessionSnapshot kept{shapeOf(crossword_), {}, foundEntries_, cursor_, direction_};
    for (int r = 0; r < crossword_.rows(); ++r) {
        for (int c = 0; c < crossword_.cols(); ++c) {
            if (crossword_.cell({r, c}).hasTypedLetter())
                kept.typed.append({{r, c}, crossword_.cell({r, c}).typed});
        }
    }
    return kept;
}

std::optional<QString> PlaySession::restore(const SessionSnapshot& snapshot) {
    if (std::optional<QString> why = misfitOf(snapshot, crossword_))
        return why;
    for (int r = 0; r < crossword_.rows(); ++r) {
        for (int c = 0; c < crossword_.cols(); ++c) {
            crossword_.cell({r, c}).typed = QChar();
            crossword_.cell({r, c}).found = false;
        }
    }
    found_.clear();
    foundEntries_.clear();
    for (const TypedSquare& square : snapshot.typed)
        crossword_.cell(square.pos).typed = square.letter;
    for (EntryId id : snapshot.found)
        markFound(*entryWithId(crossword_, id));
    cursor_ = snapshot.cursor;
    direction_ = snapshot.direction;
    emit restored();
    return std::nullopt;
}

} // namespace quillory
