#pragma once

#include "core/Crossword.h"
#include "core/SessionSnapshot.h"

#include <QObject>
#include <QSet>

#include <optional>

namespace quillory {

// A student solving one crossword: the squares and what has been typed into them, the
// cursor and the direction of travel, and the words found so far. Each action of the
// student is one call; what it changed comes back as signals, so a window, a screen
// reader's echo or a test can each listen without the session knowing them.
class PlaySession : public QObject {
    Q_OBJECT
public:
    explicit PlaySession(Crossword crossword, QObject* parent = nullptr);

    const Crossword& crossword() const { return crossword_; }
    CellPos cursor() const { return cursor_; }
    Direction direction() const { return direction_; }
    int foundCount() const { return static_cast<int>(found_.size()); }
    int wordCount() const { return crossword_.wordCount(); }
    bool isComplete() const { return foundCount() == wordCount(); }
    bool isFound(const QString& answer) const { return found_.contains(answer); }

    // Puts the cursor on a square (a click, a jump from a clue). False off the grid.
    bool moveTo(CellPos pos);
    void setDirection(Direction direction) { direction_ = direction; }

    // An arrow key: one square in that direction, forwards (+1) or back (-1), which
    // becomes the direction of travel. Refused at the edge of the grid: the cursor and
    // the direction stay, and edgeReached is emitted.
    bool move(Direction direction, int delta);
    // Writes the letter (in capitals) into the square and steps on in the direction of
    // travel; at the far edge the cursor stays. Refused on a blocked square.
    bool type(QChar letter);
    // Backspace: erases the letter behind the cursor and steps back onto it. At the far
    // edge the letter under the cursor, which the last letter typed left it on, is the
    // one erased. Refused at the first square and where the square behind is blocked or
    // an empty numbered square.
    bool erase();
    // Delete: erases the letter under the cursor and steps on in the direction of travel
    // (at the far edge the cursor stays). Refused on a blocked square and on a numbered
    // square with no letter, where there is nothing of the student's to delete.
    bool clear();
    // Space: checks the entry crossing the cursor's square, then the entry through it in
    // the direction of travel (on the blocked square after a word, that word). A right
    // entry is found (again, when found before); a filled entry that is wrong is reported.
    // Where the puzzle has no answers to judge by, checkingUnavailable is emitted once.
    void check();
    // Checks the one entry of that direction that holds the square, if any, as check does.
    void checkThrough(CellPos pos, Direction direction);
    // The entry of the direction of travel that starts at the cursor's numbered square:
    // its clue and answer, for the student who gives up on it. Nothing is typed or
    // counted.
    std::optional<Entry> reveal();
    // A word the student found before this session began (the same puzzle read again):
    // it counts as found and its squares are marked, with nothing announced.
    void restoreFound(const QString& answer);
    // A letter the student typed before this session began, put back in its square with
    // nothing announced. Refused on a blocked square.
    bool restoreLetter(CellPos pos, QChar letter);

    // The entries found, each where the student found it, in the order found.
    const QVector<EntryId>& foundEntries() const { return foundEntries_; }
    // What the student has done, to keep while the puzzle is closed.
    SessionSnapshot snapshot() const;
    // Puts back what a snapshot of this crossword kept, in the place of anything done so
    // far, and announces only `restored`: no letter, word, progress or completion is heard
    // as new. A snapshot that does not fit the crossword changes nothing and says why.
    std::optional<QString> restore(const SessionSnapshot& snapshot);

signals:
    void cursorMoved(quillory::CellPos pos);
    void edgeReached();
    void letterTyped(quillory::CellPos pos, QChar letter);
    void letterErased(quillory::CellPos pos);
    // firstTime is false for a word found before: the student hears the good news again,
    // nothing more is counted.
    void wordFound(const quillory::Entry& entry, bool firstTime);
    void wrongEntry(const quillory::Entry& entry);
    void answerRevealed(const quillory::Entry& entry);
    // A check found nothing to judge by: the puzzle's file gives no solution.
    void checkingUnavailable();
    void progressChanged(int found, int total);
    void completed();
    // A kept place was put back whole: every square, count and the cursor may differ.
    void restored();

private:
    // What the check of the entry of that direction through the square found; nothing
    // where no entry holds it.
    std::optional<EntryCheck> judgeThrough(CellPos pos, Direction direction);
    void recordFound(const Entry& entry);
    void markFound(const Entry& entry);
    void placeCursor(CellPos pos);
    bool canStepBack() const;

    Crossword crossword_;
    CellPos cursor_;
    Direction direction_ = Direction::Across;
    QSet<QString> found_;
    QVector<EntryId> foundEntries_;
};

} // namespace quillory
