#pragma once

#include "platform/ModalDialogs.h"
#include "document/ProgramState.h"

namespace quillory {

class MainFormModel;
class SettingsStore;

// Self Voicing (Ctrl+F12): switches self-voicing and keeps the choice as "SelfVoice".
// Does nothing when the speech component did not start.
void mnuHotKeysSelfVoicing_Click(ProgramState& state, MainFormModel& form, SettingsStore& settings);
// Feedback: switches sound feedback, plays enu/on.wav or enu/off.wav at once and keeps
// the choice as "feedback".
void mnuViewFeedBack_Click(ProgramState& state, MainFormModel& form, SettingsStore& settings,
                           ModalDialogs& dialogs);
// Speech Settings (Ctrl+Shift+F12): opens the speech settings while self-voicing is on.
void mnuToolsSpeechSettings_Click(ProgramState& state);

} // namespace quillory
