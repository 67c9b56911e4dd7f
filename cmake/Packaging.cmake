# A Debian package of the whole program: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillory developers <developers@quillory.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "crosswords and word searches for blind and low-vision students")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A teacher types or imports a list of words with clues, and Quillory lays them
 out as a crossword, a word search with clues or a plain word search. The
 student solves the puzzle from the keyboard alone, hearing every cursor move
 and letter from recorded speech. Puzzles print and emboss in braille.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries linked (liblouis, libcups, Qt) are found by shlibdeps; the braille tables are
# opened by name at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "liblouis-data")
# Speech is heard through the desktop's speech server; the program runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The package carries the layout library for other programs too: it declares it, and
# the system's library cache learns of it through a trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/assets/debian/triggers)
include(CPack)
