#include <tessary/gridgen.h>
#include <tessary/tessary.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

// No exception may cross into C: every entry point turns them into a status.

struct tessary_gridgen {
    tessary::GridGen generator;
};

static_assert(static_cast<int>(tessary::Status::RowsOutOfRange) == TESSARY_ROWS_OUT_OF_RANGE);
static_assert(static_cast<int>(tessary::Status::ColsOutOfRange) == TESSARY_COLS_OUT_OF_RANGE);
static_assert(static_cast<int>(tessary::Status::TooManyWords) == TESSARY_TOO_MANY_WORDS);

namespace {

char* CopyToC(const std::string& text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

} // namespace

extern "C" {

tessary_gridgen* tessary_create(void) {
    try {
        return new tessary_gridgen;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void tessary_destroy(tessary_gridgen* generator) {
    delete generator;
}

tessary_status tessary_grid(tessary_gridgen* generator, int32_t rows, int32_t cols,
                            const char* word_list, char** grid) {
    return tessary_grid_with(generator, rows, cols, word_list, 0, grid);
}

tessary_status tessary_grid_with(tessary_gridgen* generator, int32_t rows, int32_t cols,
                                 const char* word_list, uint32_t flags, char** grid) {
    if (grid != nullptr) {
        *grid = nullptr;
    }
    if (generator == nullptr || word_list == nullptr || grid == nullptr ||
        (flags & ~uint32_t{TESSARY_CLEAN_CROSSINGS}) != 0) {
        return TESSARY_INVALID_ARGUMENT;
    }
    const auto crossings = (flags & TESSARY_CLEAN_CROSSINGS) != 0 ? tessary::Crossings::Clean
                                                                  : tessary::Crossings::Loose;
    try {
        std::string text;
        const tessary::Status status =
            generator->generator.Grid(rows, cols, word_list, text, crossings);
        if (status != tessary::Status::Ok) {
            return static_cast<tessary_status>(status);
        }
        // A layout always has at least one cell, so an empty text means no words.
        if (!text.empty()) {
            *grid = CopyToC(text);
            if (*grid == nullptr) {
                return TESSARY_OUT_OF_MEMORY;
            }
        }
        return TESSARY_OK;
    } catch (const std::exception&) {
        // Only allocations can fail in a layout (bad_alloc, or length_error for a size no
        // allocation could serve).
        return TESSARY_OUT_OF_MEMORY;
    }
}

int32_t tessary_rows(const tessary_gridgen* generator) {
    return generator != nullptr ? generator->generator.Rows() : 0;
}

int32_t tessary_cols(const tessary_gridgen* generator) {
    return generator != nullptr ? generator->generator.Cols() : 0;
}

int32_t tessary_word_count(const tessary_gridgen* generator) {
    return generator != nullptr ? generator->generator.WordCount() : 0;
}

void tessary_free_string(char* text) {
    std::free(text);
}

} // extern "C"
