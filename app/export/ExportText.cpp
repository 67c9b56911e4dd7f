#include "export/ExportText.h"

#include "files/TextLines.h"
#include "output/OutputContent.h"

#include <QBuffer>

namespace quillory {
namespace {

QByteArray linesOf(const QStringList& lines, TextEncoding encoding) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeTextLines(buffer, lines, encoding);
    return buffer.data();
}

// The answers of one direction, in the order the list rows are.
QStringList answersOf(const Crossword& crossword, Direction direction) {
    QStringList answers;
    for (const Entry& entry : crossword.entries()) {
        if (entry.direction == direction)
            answers.append(entry.answer);
    }
    return answers;
}

QStringList clueLines(const QString& heading, const QStringList& rows,
                      const QVector<EntryPlace>& places, const QStringList& answers) {
    QStringList lines{heading};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString line = placedClueRow(rows[i], places.value(i));
        if (!answers.isEmpty())
            line += QStringLiteral(" Answer: ") + answers.value(i);
        lines.append(line);
    }
    return lines;
}

} // namespace

QByteArray importText(const WordList& list) {
    QStringList lines;
    for (int i = 0; i < list.wordCount; ++i)
        lines << list.words[i] << (list.clues[i] == kNoClue ? QString() : list.clues[i]);
    return linesOf(lines, TextEncoding::CodePage);
}

QByteArray crosswordText(const PuzzleDocument& doc, const ShownPuzzle& shown, bool answers) {
    const OutputLists lists = outputLists(doc, shown);
    const Crossword& crossword = doc.puzzle.crossword;
    const auto answered = [&](Direction direction) {
        return answers ? answersOf(crossword, direction) : QStringList();
    };
    QStringList lines{outputTitle(doc)};
    lines += lists.byline;
    lines.append(QString());
    lines += clueLines(QStringLiteral("Across"), lists.acrossRows, lists.acrossPlaces,
                       answered(Direction::Across));
    lines.append(QString());
    lines += clueLines(QStringLiteral("Down"), lists.downRows, lists.downPlaces,
                       answered(Direction::Down));
    return linesOf(lines, TextEncoding::Utf8WithMark);
}

} // namespace quillory
