#include "files/LastGameFile.h"

#include "files/TextLines.h"

namespace quillory {

LastGameRead readLastGame(QIODevice& device) {
    const std::optional<QStringList> lines = readTextLines(device);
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

bool writeLastGame(QIODevice& device, const LastGame& game) {
    return writeTextLines(device, {game.puzzleFilePath, QString::number(game.puzzleKind)});
}

} // namespace quillory
