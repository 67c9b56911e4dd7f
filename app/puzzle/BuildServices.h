#pragma once

#include "document/PuzzleDocument.h"

namespace quillory {

// What the editor and the file commands ask of the puzzle views, which sit above them:
// the progress announcement and the three view builders.
class BuildServices {
public:
    virtual ~BuildServices() = default;

    virtual void announceProgress() = 0;
    virtual void CrosswordGen() = 0;
    virtual void WordSearchWithCluesGen() = 0;
    virtual void WordSearchGen() = 0;
};

// Builds the view of that puzzle kind again; a kind with no view builds nothing.
inline void rebuildView(BuildServices& views, qint16 puzzleKind) {
    switch (puzzleKind) {
    case kCrosswordKind:
        views.CrosswordGen();
        break;
    case kWordSearchCluesKind:
        views.WordSearchWithCluesGen();
        break;
    case kWordSearchKind:
        views.WordSearchGen();
        break;
    default:
        break;
    }
}

} // namespace quillory
