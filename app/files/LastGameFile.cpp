#include "files/LastGameFile.h"

#include "files/TextLines.h"

namespace quillory {

LastGameRead readLastGame(QIODevice& device) {
    const std::optional<QStringList> lines = readTextLines(device, Unmarked::CodePage);
    if (!lines)
        return {LastGameRead::Status::Unreadable, {}};
    LastGameRead read;
    read.game.puzzleFilePath = lines->value(0);
    bool number = false;
    const int kind = lines->value(1).trimmed().toShort(&number);
    if (!number)
        return {LastGameRead::Status::BadKind, read.game};
    read.game.puzzleKind = static_cast<qint16>(kind);
    return read;
}

// Always marked UTF-8, whatever the path: code page bytes of a path can also read as
// UTF-8 (a folder named "CafÃ©" would come back as "Café"), so only the mark tells the
// reader for certain. Files without it are those older copies wrote in the code page.
bool writeLastGame(QIODevice& device, const LastGame& game) {
    return writeTextLines(device, {game.puzzleFilePath, QString::number(game.puzzleKind)},
                          TextEncoding::Utf8WithMark);
}

} // namespace quillory
