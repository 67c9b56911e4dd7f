#include "document/PuzzleDocument.h"

#include <QFileInfo>

namespace quillory {

QString PuzzleDocument::category() const {
    if (puzzleFilePath.isEmpty())
        return {};
    return QFileInfo(puzzleFilePath).completeBaseName();
}

} // namespace quillory
