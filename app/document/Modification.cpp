#include "document/Modification.h"

namespace quillory {

void Modification::setModified(bool modified) {
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modificationChanged(modified_);
}

} // namespace quillory
