#pragma once

#include "output/PrintStyle.h"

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

struct ExportOptions {
    ExportFormat format = ExportFormat::Pdf;
    ExportView view = ExportView::FromList; // a crossword when the list has clues
    int width = 40;                         // braille cells a line
    std::optional<quint32> seed;
    bool answers = false;
    // The print size and the lines of a braille page; the window's remembered choices
    // unless given.
    std::optional<PrintSize> printSize;
    std::optional<int> lines;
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
