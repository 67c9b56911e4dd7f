#pragma once

#include <QString>
#include <QVariant>

namespace quillory {

// Program-wide state shared by the window and every subsystem.
struct ProgramState {

    // The view on screen: at most one is set.
    bool crosswordShown = false;
    bool wordSearchCluesShown = false;
    bool wordSearchShown = false;

    qint16 firstGridCol = 0;
    bool letterJustTyped = false;

    // The screen's width, which the size of a puzzle's cells follows.
    qint16 screenWidthPx = 0;

    bool anyViewShown() const { return crosswordShown || wordSearchCluesShown || wordSearchShown; }
    void clearViewFlags() { crosswordShown = wordSearchCluesShown = wordSearchShown = false; }
};

} // namespace quillory
