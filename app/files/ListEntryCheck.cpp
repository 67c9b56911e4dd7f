#include "files/ListEntryCheck.h"

#include "document/EntryRules.h"

namespace quillory {

CheckedWord checkFileWord(const QString& line, const WordList& list) {
    const QString typed = line.trimmed();
    CheckedWord checked{normalizedWord(typed), {}};
    if (checked.word.isEmpty()) {
        checked.refusal = QStringLiteral("A word cannot be empty.");
        return checked;
    }
    checked.refusal = wordRefusal(typed, checked.word);
    if (!checked.refusal.isEmpty())
        return checked;
    for (int i = 0; i < list.wordCount; ++i) {
        if (list.words[i] == checked.word) {
            checked.refusal = kDuplicateWord;
            break;
        }
    }
    return checked;
}

} // namespace quillory
