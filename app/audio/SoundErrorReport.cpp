#include "audio/SoundErrorReport.h"

#include "audio/AudioStartup.h"
#include "audio/SoundPlayer.h"

namespace quillory {
namespace {

// The kind argument ErrorString is asked with for the text of an error number.
constexpr qint16 kErrorTextKind = 9;

} // namespace

void reportSoundError(ProgramState& state, ModalDialogs& dialogs, const std::exception& error) {
    QString text;
    if (auto* sound = dynamic_cast<const SoundError*>(&error)) {
        if (sound->number() == kIgnoredSoundError)
            return;
        text = state.soundPlayer ? state.soundPlayer->ErrorString(kErrorTextKind, sound->number())
                                 : sound->description();
    } else if (auto* runtime = dynamic_cast<const RuntimeError*>(&error)) {
        text = runtime->description();
    } else {
        text = QString::fromLocal8Bit(error.what());
    }
    dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::None);
}

void withSoundPlayer(ProgramState& state, ModalDialogs& dialogs,
                     const std::function<void(SoundPlayer&)>& calls) {
    if (!state.soundPlayer)
        return;
    try {
        calls(*state.soundPlayer);
    } catch (const std::exception& error) {
        reportSoundError(state, dialogs, error);
    }
    tellWhenSoundIsLost(state, *state.soundPlayer);
}

// A lost device raises no message, so without this a student would press key after key
// hearing nothing and not know why.
void tellWhenSoundIsLost(ProgramState& state, SoundPlayer& player) {
    const std::chrono::milliseconds unavailable = player.unavailableFor();
    if (unavailable == std::chrono::milliseconds::zero()) {
        state.soundLossTold = false;
    } else if (unavailable > kSoundLossWorthTelling && !state.soundLossTold && state.selfVoicing) {
        speakText(state, kSoundLossText);
        state.soundLossTold = true;
    }
}

} // namespace quillory
