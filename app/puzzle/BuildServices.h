#pragma once

namespace quillory {

// What building a puzzle asks of the rest of the program: the window's layout pass, the
// crossword colouring, the progress announcement and the three view builders.
class BuildServices {
public:
    virtual ~BuildServices() = default;

    virtual void formResize() = 0;
    virtual void colourCrossword() = 0;
    virtual void announceProgress() = 0;
    virtual void CrosswordGen() = 0;
    virtual void WordSearchWithCluesGen() = 0;
    virtual void WordSearchGen() = 0;
};

} // namespace quillory
