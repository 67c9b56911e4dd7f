#include <tessary/gridgen.h>
#include <tessary/tessary.h>

namespace tessary {

const char* StatusMessage(Status status) {
    return tessary_status_message(static_cast<tessary_status>(status));
}

} // namespace tessary

extern "C" const char* tessary_status_message(tessary_status status) {
    switch (status) {
    case TESSARY_OK:
        return "no error";
    case TESSARY_ROWS_OUT_OF_RANGE:
        return "the number of rows must be from 1 to 24, or to 31 for a clean layout";
    case TESSARY_COLS_OUT_OF_RANGE:
        return "the number of columns must be from 1 to 79";
    case TESSARY_TOO_MANY_WORDS:
        return "the word list may hold at most 1000 words";
    case TESSARY_INVALID_ARGUMENT:
        return "a required argument is missing";
    case TESSARY_OUT_OF_MEMORY:
        return "out of memory";
    }
    return "unknown error";
}
