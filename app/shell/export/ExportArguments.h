#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The exit codes of the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitUnreadable = 3;
inline constexpr int kExitWrongPassword = 4;
inline constexpr int kExitNotWritable = 5;

enum class ExportFormat { Pdf, Brf, Ipuz, Txt };
enum class ExportView { FromList, Crossword, WordSearchClues, WordSearch };

inline constexpr int kMaxCopies = 200;

struct ExportOptions {
    ExportFormat format = ExportFormat::Pdf;
    ExportView view = ExportView::FromList; // a crossword when the list has clues
    int width = 40;                         // braille cells a line
    std::optional<quint32> seed;
    int copies = 1; // crosswords of the class set, each in a file of its own
    bool answers = false;
    QString passwordFile;
    QString input;
    QString output;
};

struct ExportRequest {
    bool help = false;
    std::optional<ExportOptions> options;
    QString error; // why the arguments were refused
};

// True when the arguments ask for the command line rather than the window: the first is
// --export or --help.
bool isCommandLineRequest(const QStringList& argumentsWithoutProgram);

ExportRequest parseExportArguments(const QStringList& argumentsWithoutProgram);

// The usage text of --help, listing every option.
QString exportUsage();

} // namespace quillory
