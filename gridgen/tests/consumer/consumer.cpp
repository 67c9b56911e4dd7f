#include <tessary/gridgen.h>
#include <tessary/tessary.h>

#include <cstdio>
#include <string>

int main() {
    tessary::GridGen generator;
    std::string grid;
    if (generator.Grid(24, 24, "CAT DOG TIGER GOAT ELEPHANT", grid) != tessary::Status::Ok ||
        generator.WordCount() != 5 || grid.compare(12 * 24 + 8, 8, "ELEPHANT") != 0) {
        std::fputs("unexpected grid from the C++ interface\n", stderr);
        return 1;
    }
    tessary_gridgen* handle = tessary_create();
    char* text = nullptr;
    const bool same =
        tessary_grid(handle, 24, 24, "CAT DOG TIGER GOAT ELEPHANT", &text) == TESSARY_OK &&
        text != nullptr && grid == text;
    tessary_free_string(text);
    tessary_destroy(handle);
    if (!same) {
        std::fputs("the C interface disagrees with the C++ one\n", stderr);
        return 1;
    }
    return 0;
}
