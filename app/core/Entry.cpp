#include "core/Entry.h"

namespace quillory {

EntryCheck checkTypedLetters(const QString& typed, const QString& answer) {
    QString letters = typed;
    letters.remove(u' ');
    if (letters.isEmpty() || answer.isEmpty())
        return EntryCheck::Incomplete;
    if (letters == answer)
        return EntryCheck::Right;
    return letters.size() == answer.size() ? EntryCheck::Wrong : EntryCheck::Incomplete;
}

} // namespace quillory
