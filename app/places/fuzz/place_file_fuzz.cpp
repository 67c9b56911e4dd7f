#include "places/PlaceFile.h"

// Whatever the file holds, a place read from it gives back a crossword it fits, and is
// written and read back to the same place.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const quillory::PlaceRead read = quillory::parsePlace(bytes);
    if (!read.place)
        return 0;
    if (read.place->grid &&
        quillory::misfitOf(read.place->play, quillory::crosswordOf(*read.place->grid)))
        __builtin_trap();
    const QByteArray written = quillory::placeJson(*read.place);
    const quillory::PlaceRead again = quillory::parsePlace(written);
    if (!again.place || quillory::placeJson(*again.place) != written)
        __builtin_trap();
    return 0;
}
