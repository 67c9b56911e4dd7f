/* Built as C: the interface header must be usable from C, and a full round trip must work
   without any C++ on the caller's side. */

#include <tessary/tessary.h>

#include <stdio.h>
#include <string.h>

int main(void) {
    tessary_gridgen* generator = tessary_create();
    char* grid = NULL;
    if (generator == NULL) {
        return 1;
    }
    if (tessary_grid(generator, 24, 24, "CAT DOG TIGER GOAT ELEPHANT", &grid) != TESSARY_OK ||
        grid == NULL) {
        fputs("no grid\n", stderr);
        return 1;
    }
    const int cols = tessary_cols(generator);
    const int ok = tessary_rows(generator) == 24 && cols == 24 &&
                   tessary_word_count(generator) == 5 && strlen(grid) == 24u * 24u &&
                   strncmp(grid + 12 * cols + 8, "ELEPHANT", 8) == 0;
    tessary_free_string(grid);
    tessary_destroy(generator);
    if (!ok) {
        fputs("unexpected grid\n", stderr);
        return 1;
    }
    return 0;
}
