#pragma once

#include "audio/SoundPaths.h"
#include "audio/testing/FakeScreenReader.h"
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "play/GridPlay.h"
#include "play/ListPlay.h"
#include "play/Progress.h"
#include "testing/ScriptedDialogs.h"

#include <memory>

namespace quillory::testing {

// The sound files as the tests name them.
QString L(const QString& code);  // letter, first voice: "QueueFile .../Ondo/Norm/41.wav"
QString L2(const QString& code); // letter, second voice
QString Nt(int number);          // a number said alone
QString Np(int number);          // a number before more
QString P(const char* prompt);   // a prompt of enu/
QString Feedback(FeedbackFolder folder, const char* file);
inline const QString kPlay = QStringLiteral("PlayFileQueue");
inline const QString kEmpty = QStringLiteral("EmptyFileQueue");

// A small crossword, trimmed as a build leaves it: column 0 is hidden, firstGridCol 1.
//      0 1 2 3 4 5
//   0  * C A T * D      1 Across CAT, 1 Down CAR, 2 Down DOT,
//   1  * A * * * O      3 Across ANT, 4 Across ELK
//   2  * R * A N T
//   3  * * * * * *
//   4  * * * E L K
// The letter cells start blank (" "), the first cells hold their numbers.
//
// Or a word search (with or without clues) of letters:
//   C A T Q         CAT, DOG, BEE Across; TOE Down
//   X D O G
//   B E E Z
struct PlayFixture {
    PlayFixture();

    void buildCrossword();
    // Another crossword, drawn as rows of letters and "*", column 0 hidden as above.
    void buildCrossword(const QStringList& picture, const QStringList& words);
    void buildWordSearch(bool withClues = false);
    // Sets the feedback item and self-voicing (the speech component follows it).
    void setFeedback(bool on);
    void setSelfVoicing(bool on);

    // The cursor moves as the grid moves it for an arrow key: key-down first.
    void arrow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& letters);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The calls to the player since the last take, without the waits.
    QStringList take();
    // What a square shows: its letter ("" for none), and what a screen reader says of it.
    QString letterShown(int row, int col) const;
    QString said(int row, int col) const;
    // A letter the student typed before: in the square, with nothing heard.
    void typedBefore(int row, int col, QChar letter);
    // The words found, as the status line and the completion count them.
    int foundCount() { return foundSoFar(grid.context()); }
    // The crossword's direction of travel.
    bool goingDown() const;
    void setGoingDown(bool down);

    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    std::shared_ptr<FakeSoundPlayer> player = std::make_shared<FakeSoundPlayer>();
    std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
    // There and listening; heard only while the screen reader reads the grid.
    std::shared_ptr<FakeScreenReader> reader = std::make_shared<FakeScreenReader>();
    GridPlay grid{doc, shown, form, dialogs, audio};
    ListPlay lists{doc, shown, form, dialogs, audio};
    int beeps = 0;
};

// Every test class of this program, run by one main.
QObject* makeGridPlayTest();
QObject* makeWordMatchingTest();
QObject* makeListPlayTest();
QObject* makeHearEntryTest();

} // namespace quillory::testing
