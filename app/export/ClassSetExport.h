#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "export/ConsoleDialogs.h"
#include "export/ExportArguments.h"
#include "puzzle/PuzzleBuild.h"

#include <QTextStream>

#include <functional>
#include <random>

namespace quillory {

// A puzzle built from a list into a document as the window builds it, with no window,
// sound or speech: the same builder, so the pages and the braille made from it are the
// window's.
struct HeadlessPuzzle {
    explicit HeadlessPuzzle(QTextStream& err);

    // Lays the list out from the seed and builds the view; a failure is said on `err`.
    void build(const WordList& list, const QString& filePath, ExportView view, quint32 seed);

    PuzzleDocument doc;
    ShownPuzzle shown;
    ConsoleDialogs dialogs;
    // The layouts a new layout should not repeat, such as the copies of a class set made
    // before it.
    LayoutAsk ask;

private:
    std::mt19937 layouts_;
    std::mt19937 filler_;
};

// The largest list the export reads: 101 words with clues of 5,000 letters each fit in it,
// enciphered at three bytes for two letters.
inline constexpr qint64 kMaxListBytes = 1024 * 1024;

// One puzzle of a class set: the seed it is laid out from and the layouts (layoutKey) of
// the copies before it, which it does not repeat.
struct ClassSetCopy {
    quint32 seed = 0;
    QSet<QString> avoid;
};

// The copies of a class set: from `firstSeed` on, each seed's best layout that no copy
// before it has, until `copies` are found or enough seeds have been tried to show the list
// allows no more. When it allows fewer, the different ones are repeated to make up
// `copies`. The same list and first seed give the same set.
struct ClassSet {
    QVector<ClassSetCopy> copies;
    int distinct = 0; // how many different crosswords the copies hold
};
ClassSet classSet(const WordList& list, quint32 firstSeed, int copies);

// The file of copy `number` (from 1) of a set of `copies`: `pattern` with every "%n" made
// the number, else with "-" and the number before its extension. Numbers are padded to
// the width of `copies`; a single copy is `pattern` itself.
QString copyFileName(const QString& pattern, int number, int copies);

// Asks for a list's password; nothing when it cannot be asked.
using PasswordPrompt = std::function<std::optional<QString>(const QString& listName)>;

// Writes the class set the options ask for and returns the exit code; every failure is
// said on `err`.
int runExport(const ExportOptions& options, QTextStream& err, const PasswordPrompt& askPassword);

// The export as the command line runs it: a locked list's password is asked on the
// terminal when no password file is given. Needs a QGuiApplication.
int runExportAskingOnTerminal(const ExportOptions& options, QTextStream& err);

} // namespace quillory
