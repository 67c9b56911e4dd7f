#include "files/PuzzleFile.h"
#include "platform/Cipher.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const quillory::PuzzleFileRead read =
        quillory::readPuzzleFile(buffer, quillory::kDefaultCipherKey);
    if (read.list.wordCount > quillory::kListCapacity)
        __builtin_trap();
    return 0;
}
