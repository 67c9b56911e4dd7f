#pragma once

#include "audio/Announcer.h"
#include "document/ProgramState.h"
#include "document/PuzzleDocument.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"

#include <QColor>

namespace quillory {

// What every play routine works on: the document, the program state, the window's
// control models, the dialogs, and the announcer that every cue goes to.
struct PlayContext {
    PuzzleDocument& doc;
    ProgramState& state;
    MainFormModel& form;
    ModalDialogs& dialogs;
    Announcer& audio;

    GridModel& grid() const { return form.grid; }
    QString currentText() const { return form.grid.text(form.grid.row(), form.grid.col()); }
    // Feedback on: the View menu's Feedback item is checked.
    bool feedbackOn() const;
    bool wordSearchShown() const { return state.wordSearchShown || state.wordSearchCluesShown; }
};

// The background of a found word's cells, and the text colour of a selection just found.
inline const QColor kFoundGreen = QColor(0, 255, 0);
inline const QColor kSelectionRed = QColor(255, 0, 0);

} // namespace quillory
