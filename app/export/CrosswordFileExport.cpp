#include "export/CrosswordFileExport.h"

#include "crosswordfiles/CrosswordFile.h"
#include "crosswordfiles/StandardCrosswordDocument.h"
#include "export/ExportRender.h"
#include "export/ExportTarget.h"
#include "output/AnswerKey.h"

namespace quillory {
namespace {

// What the options ask for that a crossword file cannot give.
std::optional<ExportStop> refusedOptions(const ExportOptions& options) {
    if (options.view == ExportView::WordSearch || options.view == ExportView::WordSearchClues)
        return ExportStop{kExitBadArguments,
                          options.input +
                              QStringLiteral(" is a crossword file: its answers were not laid "
                                             "out from a word list, so it makes no word search; "
                                             "leave out --view or use --view crossword")};
    if (options.copies > 1)
        return ExportStop{kExitBadArguments,
                          options.input +
                              QStringLiteral(" is a crossword file with a grid of its own, the "
                                             "same in every copy: leave out --copies")};
    return std::nullopt;
}

void passOver(const ExportOptions& options, QTextStream& err) {
    if (options.seed)
        err << "wrenly: --seed is passed over: the grid of " << options.input
            << " is its own, not laid out" << Qt::endl;
    if (!options.passwordFile.isEmpty())
        err << "wrenly: --password-file is passed over: a crossword file has no password"
            << Qt::endl;
}

// The answers are asked for by an answer key and by the text with --answers; the ipuz file
// carries the solution wherever the file gave one.
std::optional<ExportStop> refusedAnswers(const ExportOptions& options, const PuzzleDocument& doc) {
    if (!options.answers || options.format == ExportFormat::Ipuz)
        return std::nullopt;
    if (const std::optional<QString> why = missingAnswerKey(doc))
        return ExportStop{kExitBadArguments, options.input + QStringLiteral(": ") + *why +
                                                 QStringLiteral(" Leave out --answers.")};
    return std::nullopt;
}

} // namespace

std::optional<ExportStop> exportCrosswordFile(const ExportOptions& options, const QByteArray& bytes,
                                              QTextStream& err) {
    const CrosswordFileRead read = readCrosswordBytes(bytes, options.input);
    if (!read.ok())
        return ExportStop{kExitUnreadable,
                          options.input + QStringLiteral(" cannot be read: ") + read.reason};
    if (auto stop = refusedOptions(options))
        return stop;
    if (auto why = refusedOutput(options))
        return ExportStop{kExitNotWritable, *why};
    PuzzleDocument doc;
    putInDocument(doc, read.puzzle, options.input);
    if (auto stop = refusedAnswers(options, doc))
        return stop;
    passOver(options, err);
    ShownPuzzle shown;
    shown.view = PuzzleView::Crossword;
    QByteArray output;
    if (auto stop = renderExport(options, doc, shown, output))
        return stop;
    if (auto why = writeExport(options.output, output))
        return ExportStop{kExitNotWritable, *why};
    return std::nullopt;
}

} // namespace quillory
