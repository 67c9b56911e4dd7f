#include "export/ExportArguments.h"

#include "export/ExportOptionTable.h"

#include <QCommandLineParser>

namespace quillory {
namespace {

ExportRequest refused(const QString& why) {
    return ExportRequest{std::nullopt, why};
}

// The options the table asks for, each value checked in table order.
std::optional<QString> readOptions(const QCommandLineParser& parser, ExportOptions& options) {
    for (const ExportOptionRow& row : exportOptionTable()) {
        const QString& name = row.names.front();
        if (!parser.isSet(name))
            continue;
        if (auto why = row.read(row.valueName.isEmpty() ? QString() : parser.value(name), options))
            return why;
    }
    return std::nullopt;
}

} // namespace

void addExportOptions(QCommandLineParser& parser) {
    for (const ExportOptionRow& row : exportOptionTable())
        parser.addOption(QCommandLineOption(row.names, row.help, row.valueName));
}

bool asksForExport(const QCommandLineParser& parser) {
    for (const ExportOptionRow& row : exportOptionTable()) {
        if (parser.isSet(row.names.front()))
            return true;
    }
    return false;
}

ExportRequest readExportRequest(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("export")))
        return refused(QStringLiteral("--export FORMAT is missing"));
    ExportOptions options;
    if (auto why = readOptions(parser, options))
        return refused(*why);
    const QStringList lists = parser.positionalArguments();
    if (lists.isEmpty())
        return refused(QStringLiteral("the puzzle file (LIST.qyl) is missing"));
    if (lists.size() > 1)
        return refused(QStringLiteral("only one list can be exported at a time: \"") + lists[1] +
                       u'"');
    options.input = lists.front();
    if (options.output.isEmpty())
        return refused(QStringLiteral("the output file (-o OUT) is missing"));
    if (options.format == ExportFormat::Ipuz && options.view != ExportView::FromList &&
        options.view != ExportView::Crossword)
        return refused(QStringLiteral("ipuz holds a crossword: leave out --view or use "
                                      "--view crossword"));
    if (options.format == ExportFormat::Txt && options.copies > 1)
        return refused(QStringLiteral("txt holds the word list, the same in every copy: leave "
                                      "out --copies"));
    if (options.output == kStandardOutputName && options.copies > 1)
        return refused(QStringLiteral("a class set is written to files of its own: give -o a "
                                      "file name, not -"));
    return ExportRequest{options, {}};
}

} // namespace quillory
