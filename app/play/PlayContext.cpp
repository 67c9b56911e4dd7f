#include "play/PlayContext.h"

namespace quillory {

bool PlayContext::feedbackOn() const {
    return audio.feedback;
}

} // namespace quillory
