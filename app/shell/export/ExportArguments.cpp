#include "shell/export/ExportArguments.h"

namespace quillory {
namespace {

std::optional<ExportFormat> formatNamed(const QString& name) {
    if (name == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    if (name == QLatin1String("brf"))
        return ExportFormat::Brf;
    if (name == QLatin1String("ipuz"))
        return ExportFormat::Ipuz;
    if (name == QLatin1String("txt"))
        return ExportFormat::Txt;
    return std::nullopt;
}

std::optional<ExportView> viewNamed(const QString& name) {
    if (name == QLatin1String("crossword"))
        return ExportView::Crossword;
    if (name == QLatin1String("wordsearch-clues"))
        return ExportView::WordSearchClues;
    if (name == QLatin1String("wordsearch"))
        return ExportView::WordSearch;
    return std::nullopt;
}

ExportRequest refused(const QString& why) {
    return ExportRequest{false, std::nullopt, why};
}

// Reads the value of an option, from "--name value" or "--name=value".
struct ArgumentReader {
    const QStringList& args;
    qsizetype next = 0;

    bool done() const { return next >= args.size(); }
    std::optional<QString> valueOf(const QString& option, QString& error) {
        const QString& arg = args[next - 1];
        if (arg.startsWith(option + u'='))
            return arg.mid(option.size() + 1);
        if (done()) {
            error = option + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        return args[next++];
    }
};

bool isOption(const QString& arg, const QString& option) {
    return arg == option || arg.startsWith(option + u'=');
}

// One option and its value into the options; false with the reason when it is wrong.
bool readOption(ArgumentReader& reader, const QString& arg, ExportOptions& options,
                bool& formatGiven, QString& error) {
    if (isOption(arg, QStringLiteral("--export"))) {
        const auto value = reader.valueOf(QStringLiteral("--export"), error);
        const auto format = value ? formatNamed(*value) : std::nullopt;
        if (value && !format)
            error = QStringLiteral("unknown format \"") + *value +
                    QStringLiteral("\": use pdf, brf, ipuz or txt");
        if (format) {
            options.format = *format;
            formatGiven = true;
        }
        return format.has_value();
    }
    if (isOption(arg, QStringLiteral("--view"))) {
        const auto value = reader.valueOf(QStringLiteral("--view"), error);
        const auto view = value ? viewNamed(*value) : std::nullopt;
        if (value && !view)
            error = QStringLiteral("unknown view \"") + *value +
                    QStringLiteral("\": use crossword, wordsearch-clues or wordsearch");
        if (view)
            options.view = *view;
        return view.has_value();
    }
    if (isOption(arg, QStringLiteral("--width"))) {
        const auto value = reader.valueOf(QStringLiteral("--width"), error);
        if (value && *value != QLatin1String("30") && *value != QLatin1String("40"))
            error = QStringLiteral("the braille width is 30 or 40 cells, not \"") + *value + u'"';
        if (!error.isEmpty())
            return false;
        options.width = value->toInt();
        return true;
    }
    if (isOption(arg, QStringLiteral("--seed"))) {
        const auto value = reader.valueOf(QStringLiteral("--seed"), error);
        bool number = false;
        const quint32 seed = value ? value->toUInt(&number) : 0;
        if (value && !number)
            error = QStringLiteral("the seed is a whole number from 0 to 4294967295, not \"") +
                    *value + u'"';
        if (number)
            options.seed = seed;
        return number;
    }
    if (isOption(arg, QStringLiteral("--copies"))) {
        const auto value = reader.valueOf(QStringLiteral("--copies"), error);
        bool number = false;
        const int copies = value ? value->toInt(&number) : 0;
        if (value && (!number || copies < 1 || copies > kMaxCopies))
            error = QStringLiteral("the number of copies is 1 to %1, not \"").arg(kMaxCopies) +
                    *value + u'"';
        if (!error.isEmpty())
            return false;
        options.copies = copies;
        return true;
    }
    if (isOption(arg, QStringLiteral("--password-file"))) {
        const auto value = reader.valueOf(QStringLiteral("--password-file"), error);
        if (value)
            options.passwordFile = *value;
        return value.has_value();
    }
    if (arg == QLatin1String("-o") || isOption(arg, QStringLiteral("--output"))) {
        const auto value = reader.valueOf(
            arg == QLatin1String("-o") ? QStringLiteral("-o") : QStringLiteral("--output"), error);
        if (value)
            options.output = *value;
        return value.has_value();
    }
    if (arg == QLatin1String("--answers")) {
        options.answers = true;
        return true;
    }
    error = QStringLiteral("unknown option ") + arg;
    return false;
}

} // namespace

bool isCommandLineRequest(const QStringList& args) {
    const QString first = args.value(0);
    return first == QLatin1String("--help") || first == QLatin1String("-h") ||
           isOption(first, QStringLiteral("--export"));
}

ExportRequest parseExportArguments(const QStringList& args) {
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")))
        return ExportRequest{true, std::nullopt, {}};
    ExportOptions options;
    bool formatGiven = false;
    ArgumentReader reader{args};
    while (!reader.done()) {
        const QString arg = args[reader.next++];
        if (arg.startsWith(u'-') && arg.size() > 1) {
            QString error;
            if (!readOption(reader, arg, options, formatGiven, error))
                return refused(error);
        } else if (options.input.isEmpty()) {
            options.input = arg;
        } else {
            return refused(QStringLiteral("only one list can be exported at a time: \"") + arg +
                           u'"');
        }
    }
    if (!formatGiven)
        return refused(QStringLiteral("--export FORMAT is missing"));
    if (options.input.isEmpty())
        return refused(QStringLiteral("the puzzle file (LIST.qyl) is missing"));
    if (options.output.isEmpty())
        return refused(QStringLiteral("the output file (-o OUT) is missing"));
    if (options.format == ExportFormat::Ipuz && options.view != ExportView::FromList &&
        options.view != ExportView::Crossword)
        return refused(QStringLiteral("ipuz holds a crossword: leave out --view or use "
                                      "--view crossword"));
    if (options.format == ExportFormat::Txt && options.copies > 1)
        return refused(QStringLiteral("txt holds the word list, the same in every copy: leave "
                                      "out --copies"));
    return ExportRequest{false, options, {}};
}

QString exportUsage() {
    return QStringLiteral(
        "Usage: wrenly [LIST.qyl]\n"
        "       wrenly --export FORMAT [--view VIEW] [--width 30|40] [--seed N] [--answers]\n"
        "              [--copies N] [--password-file FILE] LIST.qyl -o OUT\n"
        "\n"
        "Without --export the program opens its window, with LIST.qyl if given.\n"
        "With --export it writes the puzzle of LIST.qyl to OUT, with no window, sound or\n"
        "speech.\n"
        "\n"
        "  --export FORMAT       pdf   the printed pages, as File > Print makes them\n"
        "                        brf   the braille document, as File > Emboss makes it\n"
        "                        ipuz  the crossword as an ipuz file, with its solution\n"
        "                        txt   the word list in the import format: a word on one\n"
        "                              line, its clue on the next\n"
        "  --view VIEW           crossword, wordsearch-clues or wordsearch; a list with\n"
        "                        clues makes a crossword unless told otherwise, a list\n"
        "                        without clues a word search\n"
        "  --width 30|40         braille cells a line (brf; 40 unless given)\n"
        "  --seed N              lay the puzzle out from the seed N (0 to 4294967295): the\n"
        "                        same seed gives the same puzzle and the same file\n"
        "  --copies N            a class set of N puzzles (1 to 200) whose crosswords all\n"
        "                        differ where the list allows it; %n in OUT is the copy's\n"
        "                        number (set-%n.pdf), else it goes before OUT's extension\n"
        "                        (set.pdf gives set-01.pdf ...). With --seed, the same\n"
        "                        seed gives the same set\n"
        "  --answers             an answer key: the same pages with the letters filled in,\n"
        "                        titled \"Answer key\" (pdf and brf)\n"
        "  --password-file FILE  the password of a locked list, on the first line of FILE;\n"
        "                        without it the password is asked on the terminal. A\n"
        "                        locked list's answers (txt, ipuz, --answers) are written\n"
        "                        only with its password\n"
        "  -o, --output OUT      the file to write\n"
        "  -h, --help            show this help\n"
        "\n"
        "Exit status: 0 done; 2 bad arguments; 3 the list cannot be read or is not a\n"
        "puzzle file; 4 wrong or missing password; 5 the output cannot be written.\n");
}

} // namespace quillory
