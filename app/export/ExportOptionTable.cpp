#include "export/ExportOptionTable.h"

namespace quillory {
namespace {

using Outcome = std::optional<QString>;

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

Outcome readFormat(const QString& value, ExportOptions& options) {
    const auto format = formatNamed(value);
    if (!format)
        return QStringLiteral("unknown format \"") + value +
               QStringLiteral("\": use pdf, brf, ipuz or txt");
    options.format = *format;
    return std::nullopt;
}

Outcome readView(const QString& value, ExportOptions& options) {
    const auto view = viewNamed(value);
    if (!view)
        return QStringLiteral("unknown view \"") + value +
               QStringLiteral("\": use crossword, wordsearch-clues or wordsearch");
    options.view = *view;
    return std::nullopt;
}

Outcome readWidth(const QString& value, ExportOptions& options) {
    if (value != QLatin1String("30") && value != QLatin1String("40"))
        return QStringLiteral("the braille width is 30 or 40 cells, not \"") + value + u'"';
    options.width = value.toInt();
    return std::nullopt;
}

Outcome readLines(const QString& value, ExportOptions& options) {
    bool number = false;
    const int lines = value.toInt(&number);
    if (!number || lines < kLeastBrailleLines || lines > kMostBrailleLines)
        return QStringLiteral("a braille page has 20 to 28 lines, not \"") + value + u'"';
    options.lines = lines;
    return std::nullopt;
}

Outcome readPrintSize(const QString& value, ExportOptions& options) {
    const auto size = printSizeNamed(value);
    if (!size)
        return QStringLiteral("unknown print size \"") + value +
               QStringLiteral("\": use standard, large or extra-large");
    options.printSize = *size;
    return std::nullopt;
}

Outcome readSeed(const QString& value, ExportOptions& options) {
    bool number = false;
    const quint32 seed = value.toUInt(&number);
    // toUInt takes a leading sign; a seed is written as digits only.
    if (!number || !value.front().isDigit())
        return QStringLiteral("the seed is a whole number from 0 to 4294967295, not \"") + value +
               u'"';
    options.seed = seed;
    return std::nullopt;
}

Outcome readCopies(const QString& value, ExportOptions& options) {
    bool number = false;
    const int copies = value.toInt(&number);
    if (!number || copies < 1 || copies > kMaxCopies)
        return QStringLiteral("the number of copies is 1 to %1, not \"").arg(kMaxCopies) + value +
               u'"';
    options.copies = copies;
    return std::nullopt;
}

Outcome readAnswers(const QString&, ExportOptions& options) {
    options.answers = true;
    return std::nullopt;
}

Outcome readPasswordFile(const QString& value, ExportOptions& options) {
    options.passwordFile = value;
    return std::nullopt;
}

Outcome readOutput(const QString& value, ExportOptions& options) {
    options.output = value;
    return std::nullopt;
}

std::vector<ExportOptionRow> makeTable() {
    return {
        {{"export"},
         "FORMAT",
         "pdf   the printed pages, as File > Print makes them\n"
         "brf   the braille document, as File > Emboss makes it\n"
         "ipuz  the crossword as an ipuz file, with its solution\n"
         "txt   the word list in the import format: a word on one\n"
         "      line, its clue on the next; for a crossword file,\n"
         "      its clues (with --answers, and their answers)",
         readFormat},
        {{"view"},
         "VIEW",
         "crossword, wordsearch-clues or wordsearch; a list with\n"
         "clues makes a crossword unless told otherwise, a list\n"
         "without clues a word search",
         readView},
        {{"width"}, "30|40", "braille cells a line (brf; 40 unless given)", readWidth},
        {{"lines"},
         "N",
         "lines of a braille page, 20 to 28, its page number\n"
         "line included (brf; as File > Braille Page Length\n"
         "keeps it unless given, else 25)",
         readLines},
        {{"print-size"},
         "SIZE",
         "standard, large (18 point clues, 12 mm squares) or\n"
         "extra-large (24 point, 14 mm) (pdf; as the File menu\n"
         "keeps it unless given)",
         readPrintSize},
        {{"seed"},
         "N",
         "lay the puzzle out from the seed N (0 to 4294967295):\n"
         "the same seed gives the same puzzle and the same file",
         readSeed},
        {{"copies"},
         "N",
         "a class set of N puzzles (1 to 200) whose crosswords\n"
         "all differ where the list allows it; %n in OUT is the\n"
         "copy's number (set-%n.pdf), else it goes before OUT's\n"
         "extension (set.pdf gives set-01.pdf ...). With --seed,\n"
         "the same seed gives the same set",
         readCopies},
        {{"answers"},
         {},
         "an answer key: the same pages with the letters filled\n"
         "in, titled \"Answer key\" (pdf and brf)",
         readAnswers},
        {{"password-file"},
         "FILE",
         "the password of a locked list, on the first line of\n"
         "FILE; without it the password is asked on the terminal.\n"
         "A locked list's answers (txt, ipuz, --answers) are\n"
         "written only with its password",
         readPasswordFile},
        {{"o", "output"},
         "OUT",
         "the file to write, or - for the standard output; a new\n"
         "file, or one that replaces a regular file other than\n"
         "LIST.qyl and FILE",
         readOutput},
    };
}

} // namespace

const std::vector<ExportOptionRow>& exportOptionTable() {
    static const std::vector<ExportOptionRow> table = makeTable();
    return table;
}

QString spelledOption(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace quillory
