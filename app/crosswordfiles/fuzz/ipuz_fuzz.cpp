#include "crosswordfiles/IpuzReader.h"

#include <QBuffer>

// Whatever the bytes, the reader ends with a crossword it can stand behind or a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const quillory::CrosswordFileRead read = quillory::readIpuz(buffer);
    if (read.ok() != read.reason.isEmpty())
        __builtin_trap();
    if (read.ok()) {
        const quillory::Crossword& crossword = read.puzzle.crossword;
        if (crossword.rows() > quillory::kMaxCrosswordSide ||
            crossword.cols() > quillory::kMaxCrosswordSide || crossword.entries().isEmpty())
            __builtin_trap();
        for (const quillory::Entry& entry : crossword.entries()) {
            for (const quillory::CellPos pos : entry.cells) {
                if (!crossword.contains(pos) || crossword.cell(pos).isBlocked())
                    __builtin_trap();
            }
            if (read.puzzle.checkable != (entry.answer.size() == entry.cells.size()))
                __builtin_trap();
        }
    }
    return 0;
}
