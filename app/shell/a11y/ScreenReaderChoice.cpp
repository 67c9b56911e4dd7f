#include "shell/a11y/ScreenReaderChoice.h"

#include "audio/Speech.h"

#include <QAction>

namespace quillory {

ScreenReaderChoice::ScreenReaderChoice(MainFormModel& form, SettingsStore& settings,
                                       ModalDialogs& dialogs, Announcer& audio)
    : form_(form), settings_(settings), dialogs_(dialogs), audio_(audio) {}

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
    const bool on = !audio_.screenReaderReadsGrid;
    apply(on);
    store();
    audio_.announce({Cue::promptCue(on ? Prompt::On : Prompt::Off, CueTiming::AtOnce),
                     Cue::spoken(on ? kScreenReaderReadsGrid : kProgramReadsGrid)});
}

// Once the screen reader reads the grid, whatever the program's voice still has to say
// (the view and the category, kept while its engine started) would talk over it.
void ScreenReaderChoice::apply(bool screenReaderReads) {
    audio_.screenReaderReadsGrid = screenReaderReads;
    if (screenReaderReads && audio_.speech) {
        try {
            audio_.speech->endSpeech();
        } catch (const std::exception&) {
            // A voice that cannot be stopped has nothing to say either.
        }
    }
    form_.menu.mnuToolsScreenReaderGrid->setChecked(screenReaderReads);
}

void ScreenReaderChoice::store() {
    settings_.setValue(settings::kScreenReaderReadsGrid, audio_.screenReaderReadsGrid);
}

} // namespace quillory
