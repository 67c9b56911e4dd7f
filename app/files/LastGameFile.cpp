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

// A path the code page can hold is written as before, so an older copy of the program
// still finds it; any other (a folder named in Cyrillic, say) is written as marked UTF-8,
// which the reader knows by its mark.
bool writeLastGame(QIODevice& device, const LastGame& game) {
    const QStringList lines{game.puzzleFilePath, QString::number(game.puzzleKind)};
    return writeTextLines(
        device, lines, fitsCodePage(lines) ? TextEncoding::CodePage : TextEncoding::Utf8WithMark);
}

} // namespace quillory
