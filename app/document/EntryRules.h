#pragma once

#include <QString>

namespace quillory {

inline constexpr int kMaxWordLength = 23;
inline const QString kWordTooLong =
    QStringLiteral("This word exceeds the number of letters per word! ");
inline const QString kDuplicateWord = QStringLiteral("This Word already exists!");
inline const QString kClueNeeded = QStringLiteral("Please enter a clue!");
inline const QString kChooseWordToDelete =
    QStringLiteral("No word is chosen. Choose the word to delete in the List of Words, then "
                   "press Delete.");
inline const QString kEmptyWordEdit =
    QStringLiteral("A word cannot be empty. The word was not changed.");

// The word as the list stores it: blanks and tabs dropped, upper case.
QString normalizedWord(const QString& typed);

inline const QString kOneLetterWord =
    QStringLiteral("A word needs at least two letters: a word of one letter cannot be marked in a "
                   "word search or numbered in a crossword.");

// Why a word cannot be stored, or empty when it can: too long as typed or once
// upper-cased (one letter may become two), holding a character other than A to Z,
// which the student could never type into the grid, or a single letter. Every way into
// the list (Add, editing in place, import, open) applies it.
QString wordRefusal(const QString& typed, const QString& word);

// Why a clue cannot be stored, or empty when it can: a character the puzzle file's code
// page has no byte for, or a control character that would break the file's lines.
QString clueRefusal(const QString& clue);

} // namespace quillory
