#pragma once

#include "document/ProgramState.h"
#include "platform/ModalDialogs.h"

#include <QString>

#include <chrono>
#include <exception>
#include <functional>

namespace quillory {

class SoundPlayer;

// Reports an error caught around sound calls: the text comes from the player's
// ErrorString, in a message box, except for kIgnoredSoundError, which is passed over.
// Errors that are not sound errors show their own description.
void reportSoundError(ProgramState& state, ModalDialogs& dialogs, const std::exception& error);

// Runs sound calls with that error handling. With no sound player (it could not be
// started, and start-up said so once) nothing is played and nothing is reported: the
// program runs silent rather than raising a message at every key. When sound has been
// gone for a while (the device was lost), says so once with speech.
void withSoundPlayer(ProgramState& state, ModalDialogs& dialogs,
                     const std::function<void(SoundPlayer&)>& calls);

// Says once, when self-voicing is on, that sound has been unavailable for longer than
// kSoundLossWorthTelling; once sound is back, a later loss is told again.
inline constexpr std::chrono::seconds kSoundLossWorthTelling{3};
inline const QString kSoundLossText = QStringLiteral("Sound is not available");
void tellWhenSoundIsLost(ProgramState& state, SoundPlayer& player);

} // namespace quillory
