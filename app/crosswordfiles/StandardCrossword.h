#pragma once

#include "core/Crossword.h"

#include <QString>

namespace quillory {

// A crossword read from a standard crossword file: its own grid, numbering and clues, the
// answers from its solution, and what the file says about itself.
struct StandardCrossword {
    Crossword crossword;
    QString title;
    QString author;
    QString copyright;
    QString notes;
    // False where the file gives no solution, or only a scrambled one: the answers are
    // then empty, and a check says that checking is not available instead of judging.
    bool checkable = false;
};

// Why a crossword file was refused.
enum class CrosswordRefusal {
    None,
    Unreadable,       // the device could not be read
    TooLarge,         // larger than the readers take
    Truncated,        // the file ends before what its header promises
    NotUtf8,          // an ipuz file whose text is not UTF-8
    Malformed,        // not the format it claims to be, or parts of it are missing
    UnknownVersion,   // a version of the format this program does not read
    NotACrossword,    // a puzzle of another kind
    Diagramless,      // the grid's blocks are not shown
    Barred,           // words are parted by bars between squares, not by blocks
    Rebus,            // a square holds more than one letter
    Unsupported,      // another feature the play cannot offer
    GridTooLarge,     // wider or taller than the cap
    EmptyGrid,        // no squares, or no entry to play
    WrongChecksum,    // a checksum the file carries does not match its contents
    ClueWithoutEntry, // a clue names an entry the grid does not have
};

struct CrosswordFileRead {
    CrosswordRefusal refusal = CrosswordRefusal::None;
    QString reason; // a sentence for the student, naming what was refused
    StandardCrossword puzzle;

    bool ok() const { return refusal == CrosswordRefusal::None; }
    static CrosswordFileRead refused(CrosswordRefusal refusal, const QString& reason) {
        CrosswordFileRead read;
        read.refusal = refusal;
        read.reason = reason;
        return read;
    }
};

// The limits every reader keeps to, whatever a file claims.
constexpr qint64 kMaxCrosswordFileBytes = 4 * 1024 * 1024;
constexpr int kMaxCrosswordSide = 60;

} // namespace quillory
