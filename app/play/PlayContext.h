#pragma once

#include "audio/Announcer.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"

#include <QColor>

namespace quillory {

// What every play routine works on: the document (with the crossword's play session, which
// decides what each of the student's actions does), the puzzle view on screen, the
// window's control models, the dialogs and the announcer that every cue goes to.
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

    // The crossword being played; null while none is on screen.
    PlaySession* session() const {
        return shown.isCrossword() ? doc.crosswordPlay.session() : nullptr;
    }

    GridModel& grid() const { return form.grid; }
    const GridModel::Cell& cursorCell() const {
        return form.grid.cell(form.grid.row(), form.grid.col());
    }
    bool feedbackOn() const;
};

// The background of a found word's cells, and the text colour of a selection just found.
inline const QColor kFoundGreen = QColor(0, 255, 0);
inline const QColor kSelectionRed = QColor(255, 0, 0);

} // namespace quillory
