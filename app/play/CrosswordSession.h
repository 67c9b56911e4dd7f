#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/GridModel.h"
#include "core/PlaySession.h"

#include <QObject>

#include <memory>

namespace quillory {

// The crossword on screen as the student's play session. The grid's cell texts are what
// the student sees, and what a build, a new view or a restored game writes, so the
// session is read from them when play first needs it and read again after anything made
// them differ from the session. Play asks the session what an action does, then writes
// the answer into the grid, so after each key the two agree and nothing is read again.
class CrosswordSession : public QObject {
    Q_OBJECT
public:
    CrosswordSession(const PuzzleDocument& doc, const ShownPuzzle& shown, GridModel& grid,
                     QObject* parent = nullptr);

    // The session with its cursor on the grid's cursor, going the given way.
    PlaySession& at(Direction direction);

private:
    void rebuild();
    void compareCell(int row, int col);

    const PuzzleDocument& doc_;
    const ShownPuzzle& shown_;
    GridModel& grid_;
    std::unique_ptr<PlaySession> session_;
    int builtWithFirstCol_ = -1;
    // Set by a change the session did not make; it is read again before the next action,
    // never during one.
    bool stale_ = true;
};

} // namespace quillory
