#pragma once

#include "document/PuzzleDocument.h"

#include <QIODevice>
#include <QStringList>

namespace quillory {

// A puzzle file (".qyl"): line 1 is "Password " and the enciphered list password; then
// each word and its clue on lines of their own, enciphered. docs/puzzle-file-format.md
// describes it byte by byte.
inline const QString kPasswordLinePrefix = QStringLiteral("Password ");

struct PuzzleFileRead {
    enum class Status {
        Ok,
        Unreadable,    // the device could not be read
        NotPuzzleFile, // line 1 does not hold the word Password
        WrongCipher,   // a word or clue line does not decipher
        MissingClue,   // the file ends after a word line
        TooManyPairs,  // more pairs than the list holds
    };
    Status status = Status::Ok;
    int line = 0; // the line that failed, counted from 1
    WordList list;
    QString listPassword; // enciphered, as stored
    // Words the list cannot hold, each with the reason, in file order; they are left out.
    QStringList refusedWords;
};

// The words come back trimmed and upper case, blanks removed, checked as the editor
// checks a typed word; the clues come back exactly as stored.
PuzzleFileRead readPuzzleFile(QIODevice& device, const QString& fixedKey);
QString describe(const PuzzleFileRead& read);

struct PuzzleFileWrite {
    enum class Status { Ok, EmptyWord, WriteFailed };
    Status status = Status::Ok;
    int entry = 0; // the empty word's place in the list, counted from 1
};

// An empty clue is written as "---", so the file reads back; a list holding an empty
// word is refused, since an empty text enciphers to an empty line that cannot be read.
PuzzleFileWrite writePuzzleFile(QIODevice& device, const WordList& list,
                                const QString& listPassword, const QString& fixedKey);

} // namespace quillory
