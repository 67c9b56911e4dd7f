#include "files/PuzzleFiles.h"

namespace quillory {

// The editor's combo boxes say a clue's length in the crossword as the clue lists do.
void PuzzleFiles::echoLetterCount(int letters) {
    audio_.announce(letterCountCues(letters));
}

} // namespace quillory
