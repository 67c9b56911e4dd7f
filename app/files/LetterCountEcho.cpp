#include "files/PuzzleFiles.h"

#include "play/CellEcho.h"

namespace quillory {

// The editor's combo boxes say a clue's length in the crossword as the clue lists do.
void PuzzleFiles::echoLetterCount(int letters) {
    PlayContext ctx{doc_, state_, form_, dialogs_};
    playCellText(ctx, QString::number(letters));
    playPrompt(ctx, QStringLiteral("letters"));
}

} // namespace quillory
