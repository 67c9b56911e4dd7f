#include "files/TextImport.h"

#include "document/EntryRules.h"
#include "files/ListEntryCheck.h"
#include "files/TextLines.h"

namespace quillory {
namespace {

const QString kWordPrefix = QStringLiteral("Word: ");
const QString kCluePrefix = QStringLiteral("Clue: ");

// A line as the message names it: its number and its text, trimmed.
QString lineName(qsizetype index, const QString& text) {
    const QString shown = text.trimmed();
    return QStringLiteral("Line %1 (%2)")
        .arg(index + 1)
        .arg(shown.isEmpty() ? QStringLiteral("empty") : shown);
}

// The export writes "Word: " and "Clue: " before each line; a file that starts so is
// read without them, so that an exported list imports back as it was.
void dropExportPrefixes(QStringList& lines) {
    if (lines.isEmpty() || !lines.first().startsWith(kWordPrefix))
        return;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& prefix = i % 2 == 0 ? kWordPrefix : kCluePrefix;
        if (lines[i].startsWith(prefix))
            lines[i].remove(0, prefix.size());
    }
}

struct Pair {
    qsizetype index; // of the word line
    QString word;
    QString clueLine; // empty when the line is empty or missing
    bool clueMissing; // the file ends after the word
};

// Why the pair cannot be kept, naming both of its lines; empty when it can.
QString pairRefusal(const Pair& pair, const CheckedWord& checked) {
    const bool hasClue = !pair.clueLine.isEmpty();
    if (pair.word.trimmed().isEmpty() && pair.clueLine.trimmed().isEmpty() && !pair.clueMissing)
        return QStringLiteral("Lines %1 and %2 are empty.").arg(pair.index + 1).arg(pair.index + 2);
    if (!checked.refusal.isEmpty()) {
        QString text = lineName(pair.index, pair.word) + QStringLiteral(": ") + checked.refusal;
        if (hasClue) {
            text += QStringLiteral(" Its clue, line %1 (%2), was left out with it.")
                        .arg(pair.index + 2)
                        .arg(pair.clueLine.trimmed());
        }
        return text;
    }
    if (const QString refusal = hasClue ? clueRefusal(pair.clueLine) : QString();
        !refusal.isEmpty()) {
        return lineName(pair.index + 1, pair.clueLine) + QStringLiteral(": ") + refusal +
               QStringLiteral(" Its word, line %1 (%2), was left out with it.")
                   .arg(pair.index + 1)
                   .arg(pair.word.trimmed());
    }
    return {};
}

void nameWordsWithoutClue(TextImportRead& read, const QList<Pair>& kept) {
    if (!read.list.hasClues())
        return;
    for (const Pair& pair : kept) {
        if (!pair.clueLine.isEmpty())
            continue;
        read.wordsWithoutClue.append(lineName(pair.index, pair.word) +
                                     (pair.clueMissing
                                          ? QStringLiteral(": the file ends after this word.")
                                          : QStringLiteral(": the line after it is empty.")));
    }
}

} // namespace

TextImportRead readTextImport(QIODevice& device) {
    TextImportRead read;
    std::optional<QStringList> lines = readTextLines(device);
    if (!lines) {
        read.readable = false;
        return read;
    }
    while (!lines->isEmpty() && lines->last().trimmed().isEmpty())
        lines->removeLast();
    read.empty = lines->isEmpty();
    dropExportPrefixes(*lines);
    WordList& list = read.list;
    QList<Pair> kept;
    for (qsizetype i = 0; i < lines->size(); i += 2) {
        if (list.wordCount == kListCapacity) {
            read.truncated = true;
            break;
        }
        const Pair pair{i, lines->at(i), lines->value(i + 1), i + 1 >= lines->size()};
        if (pair.word.trimmed().isEmpty() && !pair.clueLine.trimmed().isEmpty() &&
            read.pairingSlipLine == 0)
            read.pairingSlipLine = static_cast<int>(i) + 1;
        const CheckedWord checked = checkFileWord(pair.word, list);
        if (const QString refusal = pairRefusal(pair, checked); !refusal.isEmpty()) {
            read.refusedLines.append(refusal);
            continue;
        }
        list.words[list.wordCount] = checked.word;
        list.clues[list.wordCount] = pair.clueLine.isEmpty() ? kNoClue : pair.clueLine;
        ++list.wordCount;
        kept.append(pair);
    }
    nameWordsWithoutClue(read, kept);
    return read;
}

bool writeWordListExport(QIODevice& device, const WordList& list) {
    QStringList lines;
    for (int i = 0; i < list.wordCount; ++i) {
        lines << kWordPrefix + list.words[i]
              << kCluePrefix + (list.clues[i].isEmpty() ? kNoClue : list.clues[i]);
    }
    return writeTextLines(device, lines);
}

} // namespace quillory
