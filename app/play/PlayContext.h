#pragma once

#include "audio/Announcer.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"
#include "play/CrosswordSession.h"

#include <QColor>

#include <memory>

namespace quillory {

// What every play routine works on: the document, the puzzle view on screen, the window's
// control models, the dialogs, the announcer that every cue goes to, and the crossword's
// play session, which decides what each of the student's actions does.
struct PlayContext {
    PuzzleDocument& doc;
    ShownPuzzle& shown;
    MainFormModel& form;
    ModalDialogs& dialogs;
    Announcer& audio;

    // Set when a typed letter has been echoed and the cursor has not yet moved on by
    // itself: the next cell's echo, or the edge sound, then queues behind the letter
    // instead of cutting it off.
    bool letterJustTyped = false;
    // The crossword's play session, made when play first asks for it.
    std::unique_ptr<CrosswordSession> crosswordSession = nullptr;

    // The session with its cursor on the grid's cursor, going the direction of travel.
    PlaySession& session();

    GridModel& grid() const { return form.grid; }
    QString currentText() const { return form.grid.text(form.grid.row(), form.grid.col()); }
    // Feedback on: the View menu's Feedback item is checked.
    bool feedbackOn() const;
};

// The background of a found word's cells, and the text colour of a selection just found.
inline const QColor kFoundGreen = QColor(0, 255, 0);
inline const QColor kSelectionRed = QColor(255, 0, 0);

} // namespace quillory
