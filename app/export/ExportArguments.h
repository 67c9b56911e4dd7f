#pragma once

#include "output/PrintStyle.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace quillory {

// The exit codes of the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitUnreadable = 3;
inline constexpr int kExitWrongPassword = 4;
inline constexpr int kExitNotWritable = 5;

enum class ExportFormat { Pdf, Brf, Ipuz, Txt };
enum class ExportView { FromList, Crossword, WordSearchClues, WordSearch };

// The output named "-" is the standard output, so a class set can be piped.
inline const QString kStandardOutputName = QStringLiteral("-");

inline constexpr int kMaxCopies = 200;

struct ExportOptions {
    ExportFormat format = ExportFormat::Pdf;
    ExportView view = ExportView::FromList; // a crossword when the list has clues
    int width = 40;                         // braille cells a line
    std::optional<quint32> seed;
    int copies = 1; // crosswords of the class set, each in a file of its own
    bool answers = false;
    // The print size and the lines of a braille page; the window's remembered choices
    // unless given.
    std::optional<PrintSize> printSize;
    std::optional<int> lines;
    QString passwordFile;
    QString input;
    QString output;
};

// Puts every option of the export on the parser.
void addExportOptions(QCommandLineParser& parser);

// True when the parsed command line asks for the export: --export or any of its options.
bool asksForExport(const QCommandLineParser& parser);

// The export a parsed command line asks for, or why it cannot be done.
struct ExportRequest {
    std::optional<ExportOptions> options;
    QString error;
};
ExportRequest readExportRequest(const QCommandLineParser& parser);

} // namespace quillory
