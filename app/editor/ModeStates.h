#pragma once

#include "document/PuzzleDocument.h"
#include "model/MainFormModel.h"

namespace quillory {

// Which menu items and controls each mode shows and enables. Each mode's routine applies
// its whole row; items a mode leaves alone are not touched.
void applyNewListState(MainFormModel& form);
void applyAfterAddState(MainFormModel& form, const PuzzleDocument& doc);
void applyEditListState(MainFormModel& form, const PuzzleDocument& doc);
void applyCrosswordViewState(MainFormModel& form);
void applyWordSearchCluesViewState(MainFormModel& form);
void applyWordSearchViewState(MainFormModel& form, const PuzzleDocument& doc);

} // namespace quillory
