#include "core/Entry.h"

namespace quillory {

EntryCheck checkTypedLetters(const QString& typed, const QString& answer) {
    if (answer.isEmpty())
        return EntryCheck::NotAvailable;
    QString letters = typed;
    letters.remove(u' ');
    if (letters.isEmpty())
        return EntryCheck::Incomplete;
    if (letters == answer)
        return EntryCheck::Right;
    return letters.size() == answer.size() ? EntryCheck::Wrong : EntryCheck::Incomplete;
}

} // namespace quillory
