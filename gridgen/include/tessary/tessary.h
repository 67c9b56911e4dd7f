#ifndef TESSARY_TESSARY_H
#define TESSARY_TESSARY_H

/* Plain C interface to the crossword layout, for programs in other languages.
   Strings are NUL-terminated 8-bit text; the grid a call returns belongs to the caller and is
   released with tessary_free_string. See tessary/gridgen.h for the layout's behaviour. */

#include <tessary/export.h>

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum tessary_status {
    TESSARY_OK = 0,
    TESSARY_ROWS_OUT_OF_RANGE = 1, /* rows must be 1 to 24 (31 with TESSARY_CLEAN_CROSSINGS) */
    TESSARY_COLS_OUT_OF_RANGE = 2, /* columns must be 1 to 79 */
    TESSARY_TOO_MANY_WORDS = 3,    /* at most 1000 words per list */
    TESSARY_INVALID_ARGUMENT = 4,  /* a null pointer was passed */
    TESSARY_OUT_OF_MEMORY = 5
} tessary_status;

typedef struct tessary_gridgen tessary_gridgen;

/* Returns a new generator, or NULL when memory is short. */
TESSARY_API tessary_gridgen* tessary_create(void);
/* Releases a generator; NULL is ignored. */
TESSARY_API void tessary_destroy(tessary_gridgen* generator);

/* Lays out word_list (words separated by single spaces) in rows x cols. On TESSARY_OK,
   *grid is a new string of rows x cols characters (read tessary_rows and tessary_cols for
   the final size), or NULL when the list holds no words. On any other status *grid is
   NULL and the generator is unchanged. */
TESSARY_API tessary_status tessary_grid(tessary_gridgen* generator, int32_t rows, int32_t cols,
                                        const char* word_list, char** grid);

/* Flags of tessary_grid_with. */
enum {
    /* Words meet only where they cross: no letter beside another word's letter except at
       their crossing, no word running on into another, so every run of two or more letters
       is a placed word (tessary::Crossings::Clean). */
    TESSARY_CLEAN_CROSSINGS = 1
};

/* tessary_grid with flags: 0 lays out exactly as tessary_grid does. An unknown flag returns
   TESSARY_INVALID_ARGUMENT with *grid NULL and the generator unchanged. */
TESSARY_API tessary_status tessary_grid_with(tessary_gridgen* generator, int32_t rows, int32_t cols,
                                             const char* word_list, uint32_t flags, char** grid);

/* The size of the last grid and the number of words it holds; 0 for NULL. */
TESSARY_API int32_t tessary_rows(const tessary_gridgen* generator);
TESSARY_API int32_t tessary_cols(const tessary_gridgen* generator);
TESSARY_API int32_t tessary_word_count(const tessary_gridgen* generator);

/* Releases a grid returned by tessary_grid; NULL is ignored. */
TESSARY_API void tessary_free_string(char* text);

/* A short English sentence for a status; never NULL. */
TESSARY_API const char* tessary_status_message(tessary_status status);

#ifdef __cplusplus
}
#endif

#endif
