#include "export/ExportRender.h"

#include "export/ExportText.h"
#include "export/IpuzDocument.h"
#include "export/PdfBytes.h"
#include "output/LouisTranslator.h"
#include "output/PrintStyle.h"
#include "output/PuzzleOutput.h"

#include <QJsonDocument>

namespace quillory {
namespace {

constexpr int kWidestBrailleLine = 40;

std::optional<ExportStop> renderPages(const ExportOptions& options, const PuzzleDocument& doc,
                                      const ShownPuzzle& shown, QByteArray& bytes) {
    PrintStyle style = printStyleSetting(SettingsStore());
    style.size = options.printSize.value_or(style.size);
    const PrintInput input = printInputFor(doc, shown, options.answers, style);
    if (!printedPdf(input, bytes))
        return ExportStop{kExitNotWritable, QStringLiteral("the pages could not be made")};
    return std::nullopt;
}

std::optional<ExportStop> renderBraille(const ExportOptions& options, const PuzzleDocument& doc,
                                        const ShownPuzzle& shown, QByteArray& bytes) {
    const int columns = puzzleSheet(doc, shown).cols();
    // A crossword file's grid may be wider than the longest braille line.
    const QString remedy = options.width < kWidestBrailleLine
                               ? QStringLiteral(": use --width 40")
                               : QStringLiteral(", the longest braille line: it cannot be "
                                                "embossed");
    if (columns > options.width)
        return ExportStop{kExitBadArguments,
                          QStringLiteral("the grid is %1 squares wide, more than %2 cells")
                                  .arg(columns)
                                  .arg(options.width) +
                              remedy};
    const SettingsStore settings;
    LouisTranslator translator(brailleTableSetting(settings));
    if (!translator.isReady())
        return ExportStop{kExitNotWritable, QStringLiteral("the braille tables \"") +
                                                translator.tableList() +
                                                QStringLiteral("\" could not be loaded")};
    bytes = embossedPuzzle(doc, shown, translator,
                           {options.width, options.lines.value_or(brailleLinesSetting(settings))},
                           options.answers);
    return std::nullopt;
}

QJsonObject ipuzOf(const PuzzleDocument& doc) {
    if (doc.crosswordSource.standardFile)
        return ipuzCrossword(doc.crosswordSource, doc.puzzle.crossword);
    return ipuzCrossword(doc.category(), doc.puzzle.crossword);
}

} // namespace

std::optional<ExportStop> renderExport(const ExportOptions& options, const PuzzleDocument& doc,
                                       const ShownPuzzle& shown, QByteArray& bytes) {
    switch (options.format) {
    case ExportFormat::Pdf:
        return renderPages(options, doc, shown, bytes);
    case ExportFormat::Brf:
        return renderBraille(options, doc, shown, bytes);
    case ExportFormat::Ipuz:
        bytes = QJsonDocument(ipuzOf(doc)).toJson(QJsonDocument::Indented);
        return std::nullopt;
    case ExportFormat::Txt:
        bytes = doc.crosswordSource.standardFile ? crosswordText(doc, shown, options.answers)
                                                 : importText(doc.list);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace quillory
