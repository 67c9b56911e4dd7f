#include "files/PuzzleFile.h"

#include "files/ListEntryCheck.h"
#include "files/TextLines.h"
#include "platform/Cipher.h"
#include "platform/RuntimeError.h"

namespace quillory {
namespace {

using Status = PuzzleFileRead::Status;

PuzzleFileRead failed(Status status, int line) {
    PuzzleFileRead read;
    read.status = status;
    read.line = line;
    return read;
}

// Deciphers one line; nothing when it does not decipher.
std::optional<QString> deciphered(const QString& line, const QString& fixedKey) {
    try {
        QString key;
        return decipherText(line, key, fixedKey);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

} // namespace

PuzzleFileRead readPuzzleFile(QIODevice& device, const QString& fixedKey) {
    std::optional<QStringList> lines = readTextLines(device);
    if (!lines)
        return failed(Status::Unreadable, 0);
    // An editor may leave empty lines after the last clue; they hold no word.
    while (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    if (lines->isEmpty() ||
        !lines->first().contains(QLatin1String("password"), Qt::CaseInsensitive))
        return failed(Status::NotPuzzleFile, 1);
    PuzzleFileRead read;
    // The password starts at the tenth character wherever the word itself was found.
    read.listPassword = lines->first().mid(kPasswordLinePrefix.size());
    int pairs = 0;
    for (qsizetype i = 1; i < lines->size(); i += 2) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (++pairs > kListCapacity)
            return failed(Status::TooManyPairs, lineNumber);
        const std::optional<QString> word = deciphered(lines->at(i), fixedKey);
        if (!word)
            return failed(Status::WrongCipher, lineNumber);
        if (i + 1 >= lines->size())
            return failed(Status::MissingClue, lineNumber);
        const std::optional<QString> clue = deciphered(lines->at(i + 1), fixedKey);
        if (!clue)
            return failed(Status::WrongCipher, lineNumber + 1);
        const CheckedWord checked = checkFileWord(*word, read.list);
        if (!checked.refusal.isEmpty()) {
            read.refusedWords.append(word->trimmed() + QStringLiteral(": ") + checked.refusal);
            continue;
        }
        read.list.words[read.list.wordCount] = checked.word;
        read.list.clues[read.list.wordCount] = *clue;
        ++read.list.wordCount;
    }
    return read;
}

QString describe(const PuzzleFileRead& read) {
    const QString line = QString::number(read.line);
    switch (read.status) {
    case Status::Ok:
        return {};
    case Status::Unreadable:
        return QStringLiteral("The file cannot be read.");
    case Status::NotPuzzleFile:
        return QStringLiteral("Line 1 does not hold the list password.");
    case Status::WrongCipher:
        return kWrongEncryptionText + QStringLiteral(" (line %1).").arg(line);
    case Status::MissingClue:
        return QStringLiteral("The file ends after the word on line %1: its clue is missing.")
            .arg(line);
    case Status::TooManyPairs:
        return QStringLiteral("The file holds more than %1 words (line %2).")
            .arg(kListCapacity)
            .arg(line);
    }
    return {};
}

PuzzleFileWrite writePuzzleFile(QIODevice& device, const WordList& list,
                                const QString& listPassword, const QString& fixedKey) {
    QStringList lines{kPasswordLinePrefix + listPassword};
    for (int i = 0; i < list.wordCount; ++i) {
        if (list.words[i].isEmpty())
            return {PuzzleFileWrite::Status::EmptyWord, i + 1};
        const QString& clue = list.clues[i].isEmpty() ? kNoClue : list.clues[i];
        QString key;
        lines << encipherText(list.words[i], key, fixedKey) << encipherText(clue, key, fixedKey);
    }
    if (!writeTextLines(device, lines))
        return {PuzzleFileWrite::Status::WriteFailed, 0};
    return {};
}

} // namespace quillory
