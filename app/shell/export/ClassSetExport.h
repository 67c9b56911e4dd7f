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

// Asks for a list's password; nothing when it cannot be asked.
using PasswordPrompt = std::function<std::optional<QString>(const QString& listName)>;

// Writes the class set the options ask for and returns the exit code; every failure is
// said on `err`.
int runExport(const ExportOptions& options, QTextStream& err, const PasswordPrompt& askPassword);

// The whole command line of `wrenly --export` and `wrenly --help`, from the arguments
// (without the program's name) to the exit code. Needs a QGuiApplication.
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace quillory
