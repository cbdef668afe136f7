# SPDX-License-Identifier: MIT
# The licence line at the top of every source file: C++ sources and headers, the CMake files and
# the shell scripts (after a #! line). Run again after new files land; it adds the line where it
# is missing and leaves every other file as it is.
#   cmake -DROOT=<source dir> -P tools/spdx/spdx.cmake              adds the missing lines
#   cmake -DROOT=<source dir> -DCHECK=ON -P tools/spdx/spdx.cmake   lists files without one, fails
# Build folders (build*/) and test data (tests/data/) are not sources.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "spdx: pass -DROOT=<source dir>")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
set(licence "MIT")
set(scripts "yarvel" ".ci/run")

file(GLOB_RECURSE found RELATIVE "${ROOT}"
    "${ROOT}/*.cpp" "${ROOT}/*.h" "${ROOT}/*CMakeLists.txt" "${ROOT}/*.cmake")
foreach(script IN LISTS scripts)
    if(EXISTS "${ROOT}/${script}")
        list(APPEND found "${script}")
    endif()
endforeach()
list(SORT found)

set(missing 0)
set(added 0)
foreach(path IN LISTS found)
    if(path MATCHES "^(build[^/]*|tests/data|\\.git)/")
        continue()
    endif()
    if(path MATCHES "\\.(cpp|h)$")
        set(line "// SPDX-License-Identifier: ${licence}")
    else()
        set(line "# SPDX-License-Identifier: ${licence}")
    endif()
    file(READ "${ROOT}/${path}" text)
    # A #! line stays first; the licence line comes right after it.
    set(head "")
    if(text MATCHES "^#![^\n]*\n")
        set(head "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${head}" head_length)
    string(SUBSTRING "${text}" ${head_length} -1 body)
    string(FIND "${body}" "${line}\n" at)
    if(at EQUAL 0)
        continue()
    endif()
    if(CHECK)
        message("${path}: no \"${line}\" at the top")
        math(EXPR missing "${missing} + 1")
    else()
        file(WRITE "${ROOT}/${path}" "${head}${line}\n${body}")
        math(EXPR added "${added} + 1")
    endif()
endforeach()

if(CHECK)
    if(missing GREATER 0)
        message(FATAL_ERROR "${missing} file(s) without the licence line: run "
            "cmake -DROOT=<source dir> -P tools/spdx/spdx.cmake")
    endif()
    message("every source file carries the licence line")
else()
    message("added the licence line to ${added} file(s)")
endif()
