#pragma once

#include <QString>

namespace quillory {

// The program's own folder: <prefix>/share/quillory beside the executable's bin/, so
// the build tree and an installed tree look alike. It holds the prompts in enu/ and the
// help document. QUILLORY_DATA_DIR overrides it (tests point it at a folder of their own).
QString programFolder();
// The shared sound root: the program folder's common/ (or QUILLORY_SOUND_ROOT).
QString soundRoot();
// The user's documents folder; the puzzle folder is that + "/Quillory".
QString documentsFolder();
QString puzzleFolder();
// A folder only this user can write, for the last-game file.
QString userCacheFolder();

} // namespace quillory
