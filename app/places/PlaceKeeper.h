#pragma once

#include "core/PlaySession.h"
#include "places/PlaceWriter.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace quillory {

// Keeps a student's place in one puzzle while it is played: shortly after each change to
// the session (a letter typed or erased, a word found, a cursor move, a place put back)
// the place is written, so that a crash loses at most the keys of the last moments; and
// once more when the puzzle closes. Writing runs on a thread of its own.
class PlaceKeeper : public QObject {
    Q_OBJECT
public:
    // Changes within this time of the first go out in one write: a burst of typing is one
    // write, and a crash loses what was typed in that time at most.
    static constexpr int kWriteDelayMs = 400;

    // `grid` is the laid-out grid of one of our lists, none for a standard crossword file.
    // The session must be the one shown for `puzzle`; it is watched, not owned.
    PlaceKeeper(PlaySession& session, PlaceIdentity puzzle, std::optional<KeptGrid> grid,
                PlaceStore store = PlaceStore(), QObject* parent = nullptr,
                int writeDelayMs = kWriteDelayMs);
    // What is not written yet is written as the puzzle closing would, and waited for.
    ~PlaceKeeper() override;

    // The puzzle is closing (the window closes, another file is opened, the view changes):
    // the place as it stands now is written, and the session is no longer watched.
    void puzzleClosing();
    // Start Again: the kept place is removed (after any write under way). What the session
    // holds now is not written again; what the student does from here on is kept afresh.
    // At the offer, call it on a fresh session's keeper; from the menu, call it and then
    // puzzleClosing before the old session goes.
    void forgetPlace();
    // Waits at most `msecs` for the writes asked for so far (for closing the program).
    bool waitForWrites(int msecs) { return writer_.waitForWrites(msecs); }

signals:
    // A write failed: said once, until a write succeeds again. Play goes on; the next
    // change tries again.
    void writeFailed(const QString& message);

private:
    void changed();
    void writeNow();
    void onWritten(bool removal, bool ok, const QString& failure);

    QPointer<PlaySession> session_;
    const PlaceIdentity puzzle_;
    const std::optional<KeptGrid> grid_;
    PlaceWriter writer_;
    QTimer delay_;
    // What was last handed to the writer: a session that is back as it was needs no write,
    // and a puzzle only opened and closed leaves no place behind.
    std::optional<SessionSnapshot> lastWritten_;
    bool failureTold_ = false;
};

} // namespace quillory
