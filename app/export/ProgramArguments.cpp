#include "export/ProgramArguments.h"

#include "export/ExportOptionTable.h"
#include "shell/VersionInfo.h"

#include <QCommandLineParser>

#include <vector>

namespace quillory {
namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

// The text of every option starts in this column of --help.
constexpr qsizetype kHelpColumn = 24;

ProgramStart badArguments(const QString& why) {
    ProgramStart start;
    start.mode = ProgramStart::Mode::BadArguments;
    start.error = why + QStringLiteral(" (wrenly --help lists the options)");
    return start;
}

ProgramStart startIn(ProgramStart::Mode mode) {
    ProgramStart start;
    start.mode = mode;
    return start;
}

// The parser's own sentence as a clause of the one line: "Missing value after '-o'."
// becomes "missing value after '-o'". An unknown option is named as it was written.
QString parseError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option ") + spelledOption(unknown.front());
    QString text = parser.errorText();
    if (text.endsWith(u'.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// The switches of the program itself, beside those of the export.
struct ProgramSwitch {
    QStringList names;
    QString help;
};

const std::vector<ProgramSwitch>& programSwitches() {
    static const std::vector<ProgramSwitch> switches = {
        {{QStringLiteral("h"), kHelp}, QStringLiteral("show this help")},
        {{kVersion}, QStringLiteral("show the version")},
    };
    return switches;
}

void addProgramOptions(QCommandLineParser& parser) {
    for (const ProgramSwitch& option : programSwitches())
        parser.addOption(QCommandLineOption(option.names, option.help));
    addExportOptions(parser);
}

// One option of --help: its names and value, then its lines from the help column on.
QString helpRow(const QStringList& names, const QString& valueName, const QString& help) {
    QStringList spelled;
    for (const QString& name : names)
        spelled << spelledOption(name);
    QString left = QStringLiteral("  ") + spelled.join(QStringLiteral(", "));
    if (!valueName.isEmpty())
        left += u' ' + valueName;
    const QString indent(kHelpColumn, u' ');
    QString row =
        left.size() + 2 <= kHelpColumn ? left.leftJustified(kHelpColumn) : left + u'\n' + indent;
    row += help.split(u'\n').join(u'\n' + indent);
    return row + u'\n';
}

} // namespace

ProgramStart readProgramArguments(const QStringList& argumentsWithoutProgram) {
    QCommandLineParser parser;
    addProgramOptions(parser);
    if (!parser.parse(QStringList{QStringLiteral("wrenly")} + argumentsWithoutProgram))
        return badArguments(parseError(parser));
    if (parser.isSet(kHelp))
        return startIn(ProgramStart::Mode::Help);
    if (parser.isSet(kVersion))
        return startIn(ProgramStart::Mode::Version);
    if (asksForExport(parser)) {
        const ExportRequest request = readExportRequest(parser);
        if (!request.options)
            return badArguments(request.error);
        ProgramStart start = startIn(ProgramStart::Mode::Export);
        start.exportOptions = *request.options;
        return start;
    }
    ProgramStart start = startIn(ProgramStart::Mode::Window);
    start.windowArguments = parser.positionalArguments();
    return start;
}

QString programUsage() {
    QString usage = QStringLiteral(
        "Usage: wrenly [LIST.qyl]\n"
        "       wrenly --export FORMAT [OPTION...] LIST.qyl -o OUT\n"
        "       wrenly --help | --version\n"
        "\n"
        "Without --export the program opens its window, with LIST.qyl if given (after\n"
        "-- when its name starts with a dash).\n"
        "With --export it writes the puzzle of LIST.qyl to OUT, with no window, sound or\n"
        "speech. In the place of LIST.qyl a crossword file (.puz or .ipuz, told by its\n"
        "name or its content) gives its own crossword, with its title, author and\n"
        "copyright; --view, --seed, --copies and --password-file are for our lists.\n"
        "\n");
    for (const ExportOptionRow& row : exportOptionTable())
        usage += helpRow(row.names, row.valueName, row.help);
    for (const ProgramSwitch& option : programSwitches())
        usage += helpRow(option.names, {}, option.help);
    usage += QStringLiteral(
        "\n"
        "Exit status: 0 done; 2 bad arguments; 3 the list or the crossword file cannot\n"
        "be read, or is not a puzzle file; 4 wrong or missing password; 5 the output\n"
        "cannot be written, or it is the list itself or not a regular file.\n");
    return usage;
}

QString versionLine() {
    return QStringLiteral("wrenly (%1) %2\n")
        .arg(QString::fromLatin1(kApplicationTitle), QString::fromLatin1(kProgramVersion));
}

} // namespace quillory
