#pragma once

#include "audio/testing/FakeSoundPlayer.h"
#include "output/OutputCommands.h"
#include "shell/puzzleviews/PuzzleViews.h"
#include "testing/ScriptedDialogs.h"

#include <QTemporaryDir>

namespace quillory::testing {

// A puzzle built by the real views from a list, as after opening a puzzle file: the
// editor's boxes stay empty. The output commands answer through scripted dialogs.
struct OutputFixture {
    explicit OutputFixture(const QString& listName)
        : settings(home.filePath(QStringLiteral("settings.reg"))),
          driver(doc, shown, form, dialogs), views(doc, shown, form, dialogs, driver, audio),
          output(doc, shown, form, dialogs, settings) {
        audio.soundPlayer = std::make_shared<FakeSoundPlayer>();
        shown.screenWidthPx = 1920;
        dialogs.keyHook().setGridFocused(true); // each command starts from the grid
        doc.puzzleFilePath = home.filePath(listName + QStringLiteral(".qyl"));
    }

    void setList(const QList<std::pair<QString, QString>>& entries) {
        for (int i = 0; i < entries.size(); ++i) {
            doc.list.words[i] = entries[i].first;
            doc.list.clues[i] = entries[i].second;
        }
        doc.list.wordCount = static_cast<qint16>(entries.size());
        doc.editing = true;
        bool reshuffle = false;
        driver.fillGrid(reshuffle);
        driver.buildPlacedWordList();
    }

    QTemporaryDir home;
    SettingsStore settings;
    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    GenerationDriver driver;
    PuzzleViews views;
    OutputCommands output;
};

// The print dialog's answer: a file to print to, or a queue.
inline PrintChoice toFile(const QString& path) {
    PrintChoice choice;
    choice.outputFileName = path;
    return choice;
}
inline PrintChoice toQueue(const QString& queue) {
    PrintChoice choice;
    choice.printerName = queue;
    return choice;
}

inline const QList<std::pair<QString, QString>> kAntelope = {
    {"CATERPILLAR", "Becomes a butterfly"},
    {"CHAMELEON", "Changes colour"},
    {"ANTELOPE", "Fast grazer"},
    {"OSTRICH", "Big bird that cannot fly"},
    {"PARROT", "Talking bird"},
    {"DUCK", "Says quack"}};

} // namespace quillory::testing
