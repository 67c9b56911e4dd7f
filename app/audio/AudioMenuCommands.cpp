#include "audio/AudioMenuCommands.h"

#include "audio/Speech.h"
#include "platform/SettingsStore.h"

#include <QAction>

namespace quillory {
namespace {

bool toggleCheck(QAction& action) {
    action.setChecked(!action.isChecked());
    return action.isChecked();
}

} // namespace

void toggleSelfVoicing(Announcer& audio, QAction& item, SettingsStore& settings,
                       ModalDialogs& dialogs) {
    if (!audio.speechStarted || !audio.speech) {
        dialogs.messageBox(kNoSelfVoicing, MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    toggleCheck(item);
    // Said while the voice is still on, and switched on before it speaks, so the user
    // hears both changes.
    if (audio.selfVoicing) {
        audio.announce(Cue::spoken(QStringLiteral("voice off")));
        audio.selfVoicing = false;
        audio.speech->setSelfVoicing(false);
    } else {
        audio.selfVoicing = true;
        audio.speech->setSelfVoicing(true);
        audio.announce(Cue::spoken(QStringLiteral("voice on")));
    }
    settings.setValue(settings::kSelfVoice, audio.selfVoicing);
}

void toggleFeedback(Announcer& audio, QAction& item, SettingsStore& settings) {
    const bool on = !audio.feedback;
    audio.feedback = on;
    item.setChecked(on);
    audio.announce(Cue::promptCue(on ? Prompt::On : Prompt::Off, CueTiming::AtOnce));
    // Kept even when the sound failed: the check mark has changed and start-up must
    // find it as the user left it.
    settings.setValue(settings::kFeedback, on);
}

void showSpeechSettings(Announcer& audio) {
    if (audio.selfVoicing && audio.speech)
        audio.speech->speechSettingsDialog();
}

} // namespace quillory
