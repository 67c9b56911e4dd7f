#include "shell/a11y/ScreenReaderChoice.h"

#include "audio/AudioStartup.h"
#include "audio/SoundErrorReport.h"
#include "audio/SoundPaths.h"
#include "audio/SoundPlayer.h"

#include <QAction>

namespace quillory {

ScreenReaderChoice::ScreenReaderChoice(ProgramState& state, MainFormModel& form,
                                       SettingsStore& settings, ModalDialogs& dialogs)
    : state_(state), form_(form), settings_(settings), dialogs_(dialogs) {}

void ScreenReaderChoice::start(QObject* context, const ScreenReaderProbe& probe) {
    if (const auto stored = settings_.stored(settings::kScreenReaderReadsGrid)) {
        apply(*stored);
        return;
    }
    apply(false);
    probe(context, [this](bool running) {
        if (running)
            ask();
    });
}

void ScreenReaderChoice::ask() {
    const MessageAnswer answer =
        dialogs_.messageBox(kScreenReaderQuestion, MessageButtons::YesNo, MessageIcon::Question);
    apply(answer == MessageAnswer::Yes);
    store();
}

// Never silent: the check mark changes, the recorded "on" or "off" plays, and with
// self-voicing the new choice is said.
void ScreenReaderChoice::toggleScreenReaderReadsGrid() {
    const bool on = !state_.screenReaderReadsGrid;
    apply(on);
    store();
    withSoundPlayer(state_, dialogs_, [on](SoundPlayer& player) {
        player.PlayFile(promptFile(on ? QStringLiteral("on") : QStringLiteral("off")));
    });
    speakText(state_, on ? kScreenReaderReadsGrid : kProgramReadsGrid);
}

void ScreenReaderChoice::apply(bool screenReaderReads) {
    state_.screenReaderReadsGrid = screenReaderReads;
    form_.menu.mnuToolsScreenReaderGrid->setChecked(screenReaderReads);
}

void ScreenReaderChoice::store() {
    settings_.setValue(settings::kScreenReaderReadsGrid, state_.screenReaderReadsGrid);
}

} // namespace quillory
