#ifndef TESSARY_EXPORT_H
#define TESSARY_EXPORT_H

/* The library is built with hidden visibility; only what carries this mark is part of its
   interface, so internal helpers can change without touching the soname. */
#if defined(__GNUC__) || defined(__clang__)
#define TESSARY_API __attribute__((visibility("default")))
#else
#define TESSARY_API
#endif

#endif
