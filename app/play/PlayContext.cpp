#include "play/PlayContext.h"

namespace quillory {

bool PlayContext::feedbackOn() const {
    return form.menu.mnuViewFeedBack && form.menu.mnuViewFeedBack->isChecked();
}

} // namespace quillory
