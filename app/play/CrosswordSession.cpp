#include "play/CrosswordSession.h"

#include "play/CrosswordOnScreen.h"

namespace quillory {

CrosswordSession::CrosswordSession(const PuzzleDocument& doc, const ShownPuzzle& shown,
                                   GridModel& grid, QObject* parent)
    : QObject(parent), doc_(doc), shown_(shown), grid_(grid) {
    connect(&grid_, &GridModel::reset, this, [this] { stale_ = true; });
    connect(&grid_, &GridModel::cellChanged, this, &CrosswordSession::compareCell);
}

// A square written by play after the session's answer matches the session; any other
// change (the answers shown, a cell cleared by a new view) means the session is out of
// date.
void CrosswordSession::compareCell(int row, int col) {
    if (!session_ || stale_)
        return;
    const CellPos pos{row, col};
    const PuzzleCell onScreen = squareOnScreen(grid_.text(row, col), col < shown_.firstGridCol);
    const Crossword& crossword = session_->crossword();
    if (!crossword.contains(pos) || crossword.cell(pos).kind != onScreen.kind ||
        crossword.cell(pos).typed != onScreen.typed)
        stale_ = true;
}

void CrosswordSession::rebuild() {
    session_ =
        std::make_unique<PlaySession>(crosswordOnScreen(doc_.puzzle, grid_, shown_.firstGridCol));
    const PlayProgress& play = doc_.play;
    for (int k = 0; k < play.foundCount && k < kListCapacity; ++k)
        session_->restoreFound(play.foundWords[k]);
    builtWithFirstCol_ = shown_.firstGridCol;
    stale_ = false;
}

PlaySession& CrosswordSession::at(Direction direction) {
    const bool stale = stale_ || !session_ || builtWithFirstCol_ != shown_.firstGridCol ||
                       session_->foundCount() != doc_.play.foundCount ||
                       session_->crossword().rows() != grid_.rows() ||
                       session_->crossword().cols() != grid_.cols();
    if (stale)
        rebuild();
    session_->moveTo({grid_.row(), grid_.col()});
    session_->setDirection(direction);
    return *session_;
}

} // namespace quillory
