# Installs the library from BUILD_DIR into PREFIX, then builds and runs a program against
# the installed CMake package and checks the installed tool and pkg-config file.

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGV}\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${WORK_DIR})
foreach(component tessary tessary-dev)
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component ${component})
endforeach()

run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR} -DCMAKE_PREFIX_PATH=${PREFIX}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_C_COMPILER=${C_COMPILER})
run(${CMAKE_COMMAND} --build ${WORK_DIR})
run(${WORK_DIR}/consumer)

run(${PREFIX}/bin/tessary 24 24 "CAT DOG")
if(NOT output MATCHES "^24 29 1\n")
    message(FATAL_ERROR "unexpected output of the installed tool:\n${output}")
endif()

file(GLOB_RECURSE pc_files ${PREFIX}/*/tessary.pc)
if(NOT pc_files)
    message(FATAL_ERROR "no tessary.pc installed")
endif()
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
find_program(PKG_CONFIG pkg-config)
# Without pkg-config its file cannot be checked: reported as a skip (a failure where every
# tool is required), never as a pass.
if(NOT PKG_CONFIG)
    if("$ENV{QUILLORY_REQUIRE_TOOLS}" STREQUAL "1")
        message(FATAL_ERROR "pkg-config is required on this machine but was not found")
    endif()
    set(pkg_config_skipped TRUE)
endif()
if(PKG_CONFIG)
    set(ENV{PKG_CONFIG_PATH} ${pc_dir})
    run(${PKG_CONFIG} --cflags --libs tessary)
    if(NOT output MATCHES "-I[^ ]*/include" OR NOT output MATCHES "-ltessary")
        message(FATAL_ERROR "unexpected pkg-config flags: ${output}")
    endif()
    string(REGEX MATCH "-I([^ \n]*)" include_flag "${output}")
    if(NOT EXISTS ${CMAKE_MATCH_1}/tessary/gridgen.h)
        message(FATAL_ERROR "pkg-config points to ${CMAKE_MATCH_1}, which lacks the header")
    endif()
endif()
file(GLOB_RECURSE sonames ${PREFIX}/*/libtessary.so.1)
if(NOT sonames)
    message(FATAL_ERROR "no libtessary.so.1 installed")
endif()

if(pkg_config_skipped)
    message(STATUS "SKIPPED: pkg-config is not installed, so tessary.pc was not checked")
endif()
