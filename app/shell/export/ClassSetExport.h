#pragma once

#include "puzzle/GenerationDriver.h"
#include "shell/export/ConsoleDialogs.h"
#include "shell/export/ExportArguments.h"
#include "shell/puzzleviews/PuzzleViews.h"

#include <QTextStream>

#include <functional>

namespace quillory {

// A puzzle built from a list as the window builds it, with no window, sound or speech:
// the same driver and views, so the pages and the braille made from it are the window's.
struct HeadlessPuzzle {
    explicit HeadlessPuzzle(QTextStream& err);

    // Lays the list out from the seed and builds the view.
    void build(const WordList& list, const QString& filePath, ExportView view, quint32 seed);

    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    ConsoleDialogs dialogs;
    Announcer audio; // silent: no sound player and no speech
    GenerationDriver driver;
    PuzzleViews views;
};

// The largest list the export reads: 101 words with clues of 5,000 letters each fit in it,
// enciphered at three bytes for two letters.
inline constexpr qint64 kMaxListBytes = 1024 * 1024;

// Asks for a list's password; nothing when it cannot be asked.
using PasswordPrompt = std::function<std::optional<QString>(const QString& listName)>;

// Writes the class set the options ask for and returns the exit code; every failure is
// said on `err`.
int runExport(const ExportOptions& options, QTextStream& err, const PasswordPrompt& askPassword);

// The export as the command line runs it: a locked list's password is asked on the
// terminal when no password file is given. Needs a QGuiApplication.
int runExportAskingOnTerminal(const ExportOptions& options, QTextStream& err);

} // namespace quillory
