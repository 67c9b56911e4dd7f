/*
 * Makes the crossword session on first use, then asks it for the current direction on each call;
 * without its menu item, Feedback counts as off.
 */
#include "play/PlayContext.h"

namespace quillory {

bool PlayContext::feedbackOn() const {
    return form.menu.mnuViewFeedBack && form.menu.mnuViewFeedBack->isChecked();
}

PlaySession& PlayContext::session() {
    if (!crosswordSession)
        crosswordSession = std::make_unique<CrosswordSession>(doc, shown, form.grid);
    return crosswordSession->at(directionOf(doc.play.directionDown));
}

} // namespace quillory
