#include "files/LastGameFile.h"

#include <QBuffer>

// Whatever the file holds, a game read from it is written and read back unchanged, so
// the next start reopens the same puzzle in the same view.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const quillory::LastGameRead read = quillory::readLastGame(buffer);
    if (read.status != quillory::LastGameRead::Status::Ok)
        return 0;
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!quillory::writeLastGame(out, read.game))
        __builtin_trap();
    out.close();
    out.open(QIODevice::ReadOnly);
    const quillory::LastGameRead again = quillory::readLastGame(out);
    if (again.status != quillory::LastGameRead::Status::Ok ||
        again.game.puzzleKind != read.game.puzzleKind ||
        again.game.puzzleFilePath != read.game.puzzleFilePath)
        __builtin_trap();
    return 0;
}
