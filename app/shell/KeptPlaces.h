#pragma once

#include "audio/Announcer.h"
#include "document/PuzzleDocument.h"
#include "places/PlaceKeeper.h"
#include "places/PlaceStore.h"
#include "platform/ModalDialogs.h"

#include <QObject>

#include <memory>
#include <optional>

namespace quillory {

// The student's place in the crossword of the puzzle file opened: kept while it is played
// and when it closes, offered back when the same file (the same path and bytes) is opened
// again, and cleared by Start Again.
class KeptPlaces : public QObject {
    Q_OBJECT
public:
    KeptPlaces(PuzzleDocument& doc, ModalDialogs& dialogs, Announcer& audio,
               PlaceStore store = PlaceStore());
    ~KeptPlaces() override;

    // A puzzle file was read whole for an open: its crosswords are kept under this name.
    void puzzleFileRead(const QString& path, const QByteArray& bytes);
    // The puzzle on screen is no longer the file's (a new list, an import, a list being
    // edited): nothing is kept for it from here on.
    void forgetPuzzle();
    // Asked before a list's crossword is laid out. Where a place with progress is kept, the
    // student chooses to go on (the default) or start again; going on gives the grid the
    // place was kept on, so that the letters land where they were typed.
    std::optional<KeptGrid> gridToGoOn();
    // The Start Again command: every letter and found entry is cleared, and what the student
    // does next is kept afresh.
    void startAgain();
    // The window is closing: the place as it stands is written and waited for.
    void closePuzzle();

private:
    void offer();
    void sessionStarted(PlaySession& session);
    void putBack(PlaySession& session);

    PuzzleDocument& doc_;
    ModalDialogs& dialogs_;
    Announcer& audio_;
    const PlaceStore store_;
    std::optional<PlaceIdentity> puzzle_;
    // What the student chose at the offer, for the session about to start.
    bool offered_ = false;
    std::optional<Place> goOn_;
    bool startAfresh_ = false;
    std::unique_ptr<PlaceKeeper> keeper_;
};

// The question that offers a kept place back; Yes goes on, No starts again.
inline const QString kGoOnQuestion =
    QStringLiteral("You stopped part way through this puzzle. Go on where you stopped?\n\n"
                   "Yes goes on where you stopped. No starts again.");

} // namespace quillory
