# Per-configuration settings: static runtimes for Windows, sanitizers natively.
if(WIN32)
    add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
    # Each program must run alone on a bare Windows.
    add_link_options(-static -static-libgcc -static-libstdc++)
elseif(KOVRIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# Adds a test that runs a test program: under Wine through the cross-compiling
# emulator in the Windows builds, directly in the native one.
function(kovrin_add_test target)
    add_test(NAME ${target} COMMAND ${target} ${ARGN})
    # A hung program fails its test rather than the whole run.
    set_tests_properties(${target} PROPERTIES TIMEOUT 900)
    if(WIN32)
        set_tests_properties(${target} PROPERTIES LABELS wine)
    endif()
endfunction()
