#pragma once

#include "core/Crossword.h"
#include "document/CrosswordPlay.h"
#include "document/Modification.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

namespace tessary {
class GridGen;
}

namespace quillory {

// The list holds 101 entries (indices 0..100), not 100.
inline constexpr int kListCapacity = 101;
inline const QString kNoClue = QStringLiteral("---");

enum PuzzleKindValue : qint16 {
    kNoPuzzleKind = 0,
    kCrosswordKind = 5,
    kWordSearchCluesKind = 10,
    kWordSearchKind = 15,
};

using ListSlots = std::array<QString, kListCapacity>;

// The teacher's words and clues, slot by slot.
struct WordList {
    ListSlots words;
    ListSlots clues;
    qint16 wordCount = 0;

    // A list has clues when its first clue is a real one.
    bool hasClues() const { return clues[0] != kNoClue; }
};

// A word search as laid out, trimmed and filled: its rows from the first that holds a
// letter, each from column 0 to the last that holds one (columns left of the first visible
// one stay, hidden, so column numbers are those of the layout), every blocked cell given a
// filler letter; and the size its squares show at.
struct WordSearchLetters {
    QStringList rows;
    int cellTwips = 0;
};

// The puzzle laid out from the list: the grid, the words it holds, the crossword lists.
struct Puzzle {
    std::shared_ptr<tessary::GridGen> gridGenerator;
    qint16 gridRows = 0;
    qint16 gridCols = 0;
    QString gridText;
    QVector<QVector<QString>> gridCells; // [row][column]
    QStringList shuffledWords;
    QStringList placedWords;
    QStringList placedClues;
    qint16 placedCount = 0;
    qint32 generatedWordCount = 0;
    qint16 gridWidth = 0; // twips
    bool gridSized = false;
    qint16 cellFontSize = 0;
    std::optional<quint32> normalForeColor;
    std::optional<quint32> normalBackColor;

    // Crossword lists, indexed by clue number; the display answers are 1-based
    // (slot 0 stays empty).
    QStringList acrossWords, downWords;
    QStringList acrossClues, downClues;
    QVector<qint16> acrossNumbers, downNumbers;
    QStringList acrossDisplayAnswers, downDisplayAnswers;

    // The crossword laid out from the list, as built: its squares with their answers and
    // numbers, and its entries with their clues. Empty until a crossword is built.
    Crossword crossword;

    // The word search laid out from the list, as built. Empty until one is built.
    WordSearchLetters wordSearch;
};

// How far the student has got with the puzzle on screen, and the state of the keys.
// Where repeated double-clicks on a crossword number have jumped: Across, then Down, and
// so on. A new puzzle starts it afresh.
struct DoubleClickJumps {
    int lastJumpNumber = 0; // none yet
    bool jumpedAcross = false;
    bool acrossAllowed = false;
};

// The word search's words found; the crossword's are its play session's.
struct PlayProgress {
    ListSlots foundWords;
    qint16 foundCount = 0;
    bool puzzleComplete = false;
    bool letterTyped = false;
    bool lettersEntered = false;
    bool echoOnEnterCell = false;
    bool scrollPending = false;
    DoubleClickJumps jumps;
};

// The one open word list and the puzzle made from it. Plain data: every subsystem
// reads and writes the records it works on, the window only mirrors some of them.
struct PuzzleDocument {
    WordList list;
    Puzzle puzzle;
    PlayProgress play;
    // The crossword being played, while one is on screen.
    CrosswordPlay crosswordPlay;

    // Identity.
    QString puzzleFilePath;
    QString listPassword; // always enciphered
    // The kind of puzzle last chosen, which outlives the view while the list is edited: an
    // opened or edited list is built as it, and the last-game file keeps it. What is on
    // screen now is ShownPuzzle::view.
    qint16 puzzleKind = kNoPuzzleKind;
    bool editing = false;

    // Where a puzzle opened from a standard crossword file (ipuz, Across Lite) came from:
    // what the file says about itself, and whether its solution can check an entry. Such a
    // puzzle is the file's own grid, never laid out from the list. Empty for our own lists.
    struct CrosswordSource {
        bool standardFile = false;
        bool checkable = false;
        QString title;
        QString author;
        QString copyright;
        QString notes;
    } crosswordSource;

    // The list changed since it was last opened, saved or started.
    Modification modification;
    bool isModified() const { return modification.isModified(); }
    void setModified(bool modified) { modification.setModified(modified); }

    // The list was started with New and has not been saved yet.
    bool newListStarted = false;
    // The list came from a text import and has no puzzle file of its own yet.
    bool importedUnsaved = false;
    // A word or clue changed since the puzzle on screen was built from the list.
    bool needsRegenerate = false;
    // A puzzle was built or regenerated since the crossword last set its status panels.
    bool regenerated = false;
    // A puzzle is being built: the cursor moves it makes are not the student's.
    bool building = false;

    // The list's category: the base name of the puzzle file, empty for a new list.
    QString category() const;
    // The category as the window and the heading show it: a list not yet saved is
    // "Untitled", so that no title starts with a bare separator.
    QString shownCategory() const;
};

} // namespace quillory
