#pragma once

#include "play/GridPlay.h"

#include <QString>

namespace quillory {

// A key pressed in the grid, as the window's key filter saw it.
struct GridKey {
    Qt::Key code = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
};

// Hands a key pressed in the grid to play: an arrow against the grid's edge stops there,
// the grid moves its own cursor for the navigation keys, and a character typed with Ctrl
// and Alt up (or Backspace) is play's. True when the key goes no further.
bool playGridKey(GridPlay& play, const GridKey& key);

} // namespace quillory
