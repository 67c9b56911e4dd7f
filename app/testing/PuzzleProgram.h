#pragma once

// A whole puzzle program without a window, for the benchmarks: the views and the driver
// calling each other as in the main window, with a recording sound player.
#include "audio/testing/FakeSoundPlayer.h"
#include "shell/puzzleviews/PuzzleViews.h"
#include "testing/ScriptedDialogs.h"

#include <memory>
#include <random>

namespace quillory::testing {

// 101 different words, the most a list holds, the same on every run.
inline QStringList hundredAndOneWords(int longest) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> length(3, longest);
    const QString letters = QStringLiteral("AEIOUAEIOURSTLNRSTLNBCDGMP");
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    QStringList words;
    while (words.size() < 101) {
        QString word;
        for (int i = length(random); i > 0; --i)
            word += letters[letter(random)];
        if (!words.contains(word))
            words << word;
    }
    return words;
}

struct PuzzleProgram {
    PuzzleProgram()
        : driver(doc, shown, form, dialogs), views(doc, shown, form, dialogs, driver, audio) {
        audio.soundPlayer = std::make_shared<FakeSoundPlayer>();
        shown.screenWidthPx = 1920;
    }

    // Lays the list out as the editor's view commands do before a view is built.
    void layOut(const QStringList& words, const QString& cluePrefix, bool lowerCaseClues) {
        for (int i = 0; i < words.size(); ++i) {
            doc.list.words[i] = words[i];
            doc.list.clues[i] = cluePrefix + (lowerCaseClues ? words[i].toLower() : words[i]);
        }
        doc.list.wordCount = static_cast<qint16>(words.size());
        doc.editing = true;
        bool reshuffle = false;
        driver.fillGrid(reshuffle);
        driver.buildPlacedWordList();
    }

    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    GenerationDriver driver;
    PuzzleViews views;
};

} // namespace quillory::testing
