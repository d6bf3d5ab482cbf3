# libbz2 as the target kovrin::bz2: Debian's library natively; for the Windows
# builds compiled from Debian's bzip2 source package, fetched into a cache
# outside the work tree's history.
if(NOT WIN32)
    find_package(BZip2 REQUIRED)
    add_library(kovrin_bz2 INTERFACE)
    target_link_libraries(kovrin_bz2 INTERFACE BZip2::BZip2)
    add_library(kovrin::bz2 ALIAS kovrin_bz2)
    return()
endif()

set(KOVRIN_DEPS_DIR "${CMAKE_SOURCE_DIR}/.deps" CACHE PATH "Where fetched third-party sources are kept")
file(GLOB _bzip2_dirs "${KOVRIN_DEPS_DIR}/bzip2-1.0.*")
if(NOT _bzip2_dirs)
    file(MAKE_DIRECTORY "${KOVRIN_DEPS_DIR}")
    execute_process(COMMAND apt-get source --quiet bzip2
                    WORKING_DIRECTORY "${KOVRIN_DEPS_DIR}"
                    RESULT_VARIABLE _fetched OUTPUT_QUIET)
    if(NOT _fetched EQUAL 0)
        message(FATAL_ERROR "apt-get source bzip2 failed; enable deb-src in the apt sources")
    endif()
    file(GLOB _bzip2_dirs "${KOVRIN_DEPS_DIR}/bzip2-1.0.*")
endif()
list(GET _bzip2_dirs 0 BZIP2_SOURCE_DIR)

add_library(kovrin_bz2 STATIC
    ${BZIP2_SOURCE_DIR}/blocksort.c ${BZIP2_SOURCE_DIR}/huffman.c
    ${BZIP2_SOURCE_DIR}/crctable.c ${BZIP2_SOURCE_DIR}/randtable.c
    ${BZIP2_SOURCE_DIR}/compress.c ${BZIP2_SOURCE_DIR}/decompress.c
    ${BZIP2_SOURCE_DIR}/bzlib.c)
target_include_directories(kovrin_bz2 SYSTEM PUBLIC ${BZIP2_SOURCE_DIR})
# BZ_NO_STDIO makes the library call bz_internal_error, which the decoder
# supplies; -fexceptions lets the C++ exception it raises unwind these frames.
target_compile_definitions(kovrin_bz2 PUBLIC BZ_NO_STDIO)
target_compile_options(kovrin_bz2 PRIVATE -fexceptions -w)
add_library(kovrin::bz2 ALIAS kovrin_bz2)
