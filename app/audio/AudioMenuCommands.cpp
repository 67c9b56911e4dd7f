#include "audio/AudioMenuCommands.h"

#include "audio/AudioStartup.h"
#include "audio/SoundErrorReport.h"
#include "audio/SoundPaths.h"
#include "audio/SoundPlayer.h"
#include "audio/Speech.h"
#include "model/MainFormModel.h"
#include "platform/SettingsStore.h"

#include <QAction>

namespace quillory {
namespace {

bool toggleCheck(QAction* action) {
    action->setChecked(!action->isChecked());
    return action->isChecked();
}

} // namespace

void toggleSelfVoicing(ProgramState& state, MainFormModel& form, SettingsStore& settings,
                       ModalDialogs& dialogs) {
    if (!state.speechStarted || !state.speech) {
        dialogs.messageBox(kNoSelfVoicing, MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    toggleCheck(form.menu.mnuHotKeysSelfVoicing);
    // Said while the voice is still on, and switched on before it speaks, so the user
    // hears both changes.
    if (state.selfVoicing) {
        speakText(state, QStringLiteral("voice off"));
        state.selfVoicing = false;
        state.speech->setSelfVoicing(false);
    } else {
        state.selfVoicing = true;
        state.speech->setSelfVoicing(true);
        speakText(state, QStringLiteral("voice on"));
    }
    settings.setValue(settings::kSelfVoice, state.selfVoicing);
}

void toggleFeedback(ProgramState& state, MainFormModel& form, SettingsStore& settings,
                    ModalDialogs& dialogs) {
    const bool on = toggleCheck(form.menu.mnuViewFeedBack);
    withSoundPlayer(state, dialogs, [on](SoundPlayer& player) {
        player.PlayFile(promptFile(on ? QStringLiteral("on") : QStringLiteral("off")));
    });
    // Kept even when the sound failed: the check mark has changed and start-up must
    // find it as the user left it.
    settings.setValue(settings::kFeedback, on);
}

void showSpeechSettings(ProgramState& state) {
    if (state.selfVoicing && state.speech)
        state.speech->speechSettingsDialog();
}

} // namespace quillory
