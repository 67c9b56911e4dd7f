#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace quillory {

class SoundPlayer;
class Speech;

// Program-wide state shared by the window and every subsystem.
struct ProgramState {
    // Speech and sound.
    bool selfVoicing = false;
    bool speechStarted = false;
    std::shared_ptr<SoundPlayer> soundPlayer;
    bool soundPlayerReady = false;
    bool soundLossTold = false; // the student was told that sound is gone
    std::shared_ptr<Speech> speech;
    // A running screen reader speaks the grid's cells itself; the recorded cell and letter
    // echo then stays quiet so that nothing is heard twice. Feedback, tunes and prompts play.
    bool screenReaderReadsGrid = false;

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
