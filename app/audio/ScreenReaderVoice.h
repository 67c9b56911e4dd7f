#pragma once

#include <QString>

namespace quillory {

// The running screen reader, as the program's words reach it: whatever a student who
// lets the screen reader read the grid must hear in words goes here instead of to the
// program's own voice, so that the two never speak at once.
class ScreenReaderVoice {
public:
    virtual ~ScreenReaderVoice() = default;

    // Whether a screen reader is there to hear the program at all.
    virtual bool listening() const = 0;
    // Hands the text to the screen reader; the texts of one event are heard as one
    // message. False when no screen reader is listening, so that the caller says it
    // another way.
    virtual bool say(const QString& text) = 0;
};

} // namespace quillory
