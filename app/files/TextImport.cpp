#include "files/TextImport.h"

#include "editor/EntryRules.h"
#include "files/ListEntryCheck.h"
#include "files/TextLines.h"

namespace quillory {
namespace {

QString refusedLine(qsizetype index, const QString& text, const QString& reason) {
    return QStringLiteral("Line %1 (%2): %3").arg(index + 1).arg(text.trimmed(), reason);
}

} // namespace

TextImportRead readTextImport(QIODevice& device) {
    TextImportRead read;
    const std::optional<QStringList> lines = readTextLines(device);
    if (!lines) {
        read.readable = false;
        return read;
    }
    WordList& list = read.list;
    for (qsizetype i = 0; i < lines->size(); i += 2) {
        if (list.wordCount == kListCapacity) {
            read.truncated = true;
            break;
        }
        const QString clueLine = lines->value(i + 1);
        const QString clue = clueLine.isEmpty() ? kNoClue : clueLine;
        const CheckedWord checked = checkFileWord(lines->at(i), list);
        QString refusal = checked.refusal;
        if (refusal.isEmpty())
            refusal = clueRefusal(clue);
        if (!refusal.isEmpty()) {
            read.refusedLines.append(refusedLine(i, lines->at(i), refusal));
            continue;
        }
        list.words[list.wordCount] = checked.word;
        list.clues[list.wordCount] = clue;
        ++list.wordCount;
    }
    return read;
}

bool writeWordListExport(QIODevice& device, const WordList& list) {
    QStringList lines;
    for (int i = 0; i < list.wordCount; ++i) {
        lines << QStringLiteral("Word: ") + list.words[i]
              << QStringLiteral("Clue: ") + (list.clues[i].isEmpty() ? kNoClue : list.clues[i]);
    }
    return writeTextLines(device, lines);
}

} // namespace quillory
