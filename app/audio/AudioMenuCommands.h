#pragma once

#include "audio/Announcer.h"
#include "platform/ModalDialogs.h"

class QAction;

namespace quillory {

class SettingsStore;

// What Self Voicing says when no speech engine started: the command is never silent.
inline const QString kNoSelfVoicing =
    QStringLiteral("Self voicing is not available: no speech engine could be started.");

// Self Voicing (Ctrl+F12): switches self-voicing, checks or clears its menu item and keeps
// the choice as "SelfVoice". Says why not when the speech component did not start.
void toggleSelfVoicing(Announcer& audio, QAction& item, SettingsStore& settings,
                       ModalDialogs& dialogs);
// Feedback: switches sound feedback (the menu item's check mark follows), plays enu/on.wav or
// enu/off.wav at once and keeps the choice as "feedback".
void toggleFeedback(Announcer& audio, QAction& item, SettingsStore& settings);
// Speech Settings (Ctrl+Shift+F12): opens the speech settings while self-voicing is on.
void showSpeechSettings(Announcer& audio);

} // namespace quillory
