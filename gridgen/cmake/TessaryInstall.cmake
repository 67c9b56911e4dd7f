# Installs the library, its headers and the tool, with a CMake package
# (find_package(tessary) gives Tessary::tessary) and a pkg-config file.

include(CMakePackageConfigHelpers)

set(TESSARY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tessary)

install(TARGETS tessary EXPORT tessaryTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT tessary NAMELINK_COMPONENT tessary-dev
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
)
install(FILES
    include/tessary/export.h
    include/tessary/gridgen.h
    include/tessary/tessary.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tessary
    COMPONENT tessary-dev
)
install(TARGETS tessary-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tessary)

install(EXPORT tessaryTargets
    NAMESPACE Tessary::
    DESTINATION ${TESSARY_CMAKE_DIR}
    COMPONENT tessary-dev
)
configure_package_config_file(
    ${CMAKE_CURRENT_LIST_DIR}/tessaryConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/tessaryConfig.cmake
    INSTALL_DESTINATION ${TESSARY_CMAKE_DIR}
)
write_basic_package_version_file(
    ${CMAKE_CURRENT_BINARY_DIR}/tessaryConfigVersion.cmake
    VERSION ${TESSARY_VERSION}
    COMPATIBILITY SameMajorVersion
)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/tessaryConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/tessaryConfigVersion.cmake
    DESTINATION ${TESSARY_CMAKE_DIR}
    COMPONENT tessary-dev
)

# The pkg-config file finds the prefix relative to itself, so the installed tree can move.
file(RELATIVE_PATH TESSARY_PC_TO_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" TESSARY_PC_TO_PREFIX "${TESSARY_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/tessary.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tessary.pc
               @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tessary.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT tessary-dev
)
