#pragma once

#include <QtGlobal>

namespace quillory {

// Which view of the puzzle is on screen; one at a time, or none while the list is edited.
enum class PuzzleView { None, Crossword, WordSearchWithClues, WordSearch };

// The puzzle as the window shows it: the view, where the trimmed grid starts and the
// screen width its cells are sized for.
struct ShownPuzzle {
    PuzzleView view = PuzzleView::None;

    // The first visible column: the columns before it were trimmed off the laid-out grid.
    qint16 firstGridCol = 0;

    // The screen's width, which the size of a puzzle's cells follows.
    qint16 screenWidthPx = 0;

    bool anyShown() const { return view != PuzzleView::None; }
    bool isCrossword() const { return view == PuzzleView::Crossword; }
    // Either word search, with its clues or with the list of words.
    bool isWordSearch() const {
        return view == PuzzleView::WordSearchWithClues || view == PuzzleView::WordSearch;
    }
};

} // namespace quillory
