#include "shell/GridKeys.h"

namespace quillory {
namespace {

// Keys the grid moves its own cursor with; every other key is play's alone.
bool isNavigationKey(Qt::Key key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

bool playGridKey(GridPlay& play, const GridKey& key) {
    if (isArrowKey(key.code) && play.arrowAgainstEdge(key.code, key.autoRepeat))
        return true;
    play.keyDown(key.code, key.modifiers);
    if (isNavigationKey(key.code))
        return false;
    if (!(key.modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (key.code == Qt::Key_Backspace)
            play.backspace();
        else if (key.text.size() == 1 && key.text[0].isPrint())
            play.typeCharacter(key.text[0]);
    }
    return true;
}

} // namespace quillory
