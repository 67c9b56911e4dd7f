# A Debian package of the whole program: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillory developers <developers@quillory.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "crosswords and word searches for blind and low-vision students")
# CPack indents each further line of the long description itself; a line indented here
# as well would be shown as preformatted text by the package tools.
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
# The libraries linked (liblouis, libcups, Qt) are found by shlibdeps. What is opened by name
# at run time is named here: the braille tables, and the speech engine. Qt's speech library
# speaks only through an engine plugin, and a student who cannot see the screen has no way
# to install one, so a working voice is a dependency, not a recommendation. By default that
# is the plugin for the speech server, the server and a voice for it; the flite plugin, which
# speaks without any server, satisfies each of those on its own.
set(quillory_speech_depends
    "qt6-speech-speechd-plugin | qt6-speech-flite-plugin"
    "speech-dispatcher | qt6-speech-flite-plugin"
    "speech-dispatcher-espeak-ng | qt6-speech-flite-plugin")
list(JOIN quillory_speech_depends ", " quillory_speech_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "liblouis-data, ${quillory_speech_depends}")
# The program falls back on flite when the speech server does not come up.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-flite-plugin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The package carries the layout library for other programs too: it declares it, and
# the system's library cache learns of it through a trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/assets/debian/triggers)
include(CPack)
