# SPDX-License-Identifier: MIT
# Warnings on for our own targets only (not for third-party code).
function(yarvel_warnings target)
    # A local that hides another local: GCC and clang (the fuzz build) name the warning apart.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter
        $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>)
endfunction()
