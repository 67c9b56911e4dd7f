#pragma once

#include "audio/Announcer.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"
#include "platform/SettingsStore.h"

namespace quillory {

// How much larger than the screen scaling the student wants everything, in steps, kept
// in the settings so that the next start opens at the same size.
class Enlargement {
public:
    explicit Enlargement(SettingsStore& settings);

    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    // Each returns the ratio of the new size to the old, or 1 when the size is already at
    // its limit and nothing changed.
    double larger();
    double smaller();

private:
    double step(int direction);

    SettingsStore& settings_;
    int percent_ = 100;
};

// Larger (+1) or Smaller (-1): every control grows or shrinks by one step, and the size
// reached is spoken. At either end the student is told that nothing changed, since a
// command that does nothing must still answer. Returns whether the size changed.
bool changeEnlargement(int direction, Enlargement& enlargement, MainFormModel& form,
                       Announcer& audio, ModalDialogs& dialogs);

} // namespace quillory
