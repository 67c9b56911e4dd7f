#include "files/TextImport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const quillory::TextImportRead read = quillory::readTextImport(buffer);
    for (int i = 0; i < read.list.wordCount; ++i) {
        if (read.list.words[i].isEmpty() || read.list.clues[i].isEmpty())
            __builtin_trap();
    }
    return 0;
}
