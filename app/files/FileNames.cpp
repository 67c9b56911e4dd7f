#include "files/PuzzleFiles.h"

#include "files/LastGameFile.h"
#include "platform/AppPaths.h"

#include <QFileInfo>

namespace quillory {

QString withExtension(const QString& path, const QString& extension) {
    const QString suffix = QFileInfo(path).suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return stem + u'.' + extension;
}

// The dialogs open where the user last chose a file for the same command.
QString PuzzleFiles::rememberedFolder(const TextSetting& key) const {
    const QString folder = settings_.value(key);
    return folder.isEmpty() ? puzzleFolder() : folder;
}

// The folder of the file chosen: the dialogs here leave the current directory alone.
void PuzzleFiles::rememberFolder(const TextSetting& key, const QString& chosenPath) {
    settings_.setValue(key, QFileInfo(chosenPath).absolutePath());
}

// An imported list is saved as a puzzle file beside the text it came from.
QString PuzzleFiles::proposedSaveName() const {
    if (doc_.importedUnsaved)
        return withExtension(doc_.puzzleFilePath, QStringLiteral("qyl"));
    return doc_.puzzleFilePath;
}

QString PuzzleFiles::lastGamePath() {
    return userCacheFolder() + u'/' + kLastGameFileName;
}

} // namespace quillory
