# Warnings for our own code; third-party code is built without them.
function(kovrin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                           -Wno-sign-conversion)
    if(KOVRIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
