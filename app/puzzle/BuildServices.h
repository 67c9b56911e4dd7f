#pragma once

#include "document/PuzzleDocument.h"

namespace quillory {

// What the editor and the file commands ask of the puzzle views, which sit above them:
// the progress announcement and the three view builders.
class BuildServices {
public:
    virtual ~BuildServices() = default;

    virtual void announceProgress() = 0;
    virtual void showCrossword() = 0;
    virtual void showWordSearchWithClues() = 0;
    virtual void showWordSearch() = 0;
};

// Builds the view of that puzzle kind again; a kind with no view builds nothing.
inline void rebuildView(BuildServices& views, qint16 puzzleKind) {
    switch (puzzleKind) {
    case kCrosswordKind:
        views.showCrossword();
        break;
    case kWordSearchCluesKind:
        views.showWordSearchWithClues();
        break;
    case kWordSearchKind:
        views.showWordSearch();
        break;
    default:
        break;
    }
}

} // namespace quillory
