#include "play/SayOrShow.h"

namespace quillory {

void sayOrShow(Announcer& audio, ModalDialogs& dialogs, const QString& text) {
    if (audio.selfVoicing || (audio.screenReaderReadsGrid && audio.screenReaderListening()))
        audio.announce(Cue::spoken(text));
    else
        dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

} // namespace quillory
