#pragma once

#include "document/ProgramState.h"
#include "platform/ModalDialogs.h"

namespace quillory {

class MainFormModel;
class SettingsStore;

// Self Voicing (Ctrl+F12): switches self-voicing and keeps the choice as "SelfVoice".
// Does nothing when the speech component did not start.
// What Self Voicing says when no speech engine started: the command is never silent.
inline const QString kNoSelfVoicing =
    QStringLiteral("Self voicing is not available: no speech engine could be started.");

void toggleSelfVoicing(ProgramState& state, MainFormModel& form, SettingsStore& settings,
                       ModalDialogs& dialogs);
// Feedback: switches sound feedback, plays enu/on.wav or enu/off.wav at once and keeps
// the choice as "feedback".
void toggleFeedback(ProgramState& state, MainFormModel& form, SettingsStore& settings,
                    ModalDialogs& dialogs);
// Speech Settings (Ctrl+Shift+F12): opens the speech settings while self-voicing is on.
void showSpeechSettings(ProgramState& state);

} // namespace quillory
