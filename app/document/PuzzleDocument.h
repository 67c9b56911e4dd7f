#pragma once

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

// The one open word list and the puzzle made from it. Plain data: every subsystem
// reads and writes the fields directly, the window only mirrors some of them.
struct PuzzleDocument {
    // The word list.
    ListSlots words;
    ListSlots clues;
    qint16 wordCount = 0;

    // Identity.
    QString puzzleFilePath;
    QString listPassword; // always enciphered
    qint16 puzzleKind = kNoPuzzleKind;
    bool editing = false;

    // The generated puzzle.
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

    // Play progress.
    ListSlots foundWords;
    qint16 foundCount = 0;
    bool puzzleComplete = false;
    QString currentWord;
    bool directionDown = false;
    bool letterTyped = false;
    bool lettersEntered = false;
    bool shiftDown = false;
    bool spelling = false;
    bool echoOnEnterCell = false;
    bool scrollPending = false;

    // Editing state.
    bool listModified = false;
    bool newListStarted = false;
    bool importedUnsaved = false;
    bool needsRegenerate = false;
    bool regenerated = false;
    bool building = false;

    // Feedback sound catalogue.
    QStringList goodNewsVoiceFiles, badNewsVoiceFiles, goodSoundFiles, badSoundFiles, endingFiles;
    QVector<qint16> goodNewsVoiceOrder, goodSoundOrder, badNewsVoiceOrder, badSoundOrder;
    qint16 goodNewsVoicePos = 0, goodSoundPos = 0, badNewsVoicePos = 0, badSoundPos = 0;

    // Window-level members.
    bool noKeyboardHook = false;
    qint16 designWidth = 640;
    qint16 designHeight = 480;
    qint32 formWidth = 0;
    qint32 formHeight = 0;

    // The list's category: the base name of the puzzle file, empty for a new list.
    QString category() const;
    // A list has clues when its first clue is a real one.
    bool hasClues() const { return clues[0] != kNoClue; }
};

} // namespace quillory
