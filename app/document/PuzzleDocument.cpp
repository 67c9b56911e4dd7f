#include "document/PuzzleDocument.h"

#include <QFileInfo>

namespace quillory {

QString PuzzleDocument::category() const {
    if (puzzleFilePath.isEmpty())
        return {};
    return QFileInfo(puzzleFilePath).completeBaseName();
}

QString PuzzleDocument::shownCategory() const {
    const QString name = category();
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

} // namespace quillory
