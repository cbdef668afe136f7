# SPDX-License-Identifier: MIT
# The front door prints help from docs/help/ before anything is built: each file there must be
# what the built program prints. docs/help/NAME.txt holds `GAME WORDS --help`, WORDS being NAME
# split at "-" ("store-set"); "yarvel" is the game's own help, "soak..." the soak's (SOAK).
# With YARVEL_UPDATE_GOLDEN set, the files are written instead of compared.
set(pages yarvel store store-dump store-set store-backups store-restore save save-export
    save-import sim soak soak-kill soak-long)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
set(stale "")
foreach(page ${pages})
    string(REPLACE "-" ";" words ${page})
    set(program ${GAME})
    if(page STREQUAL "yarvel")
        set(words "")
    elseif(page MATCHES "^soak")
        set(program ${SOAK})
        list(REMOVE_AT words 0)
    endif()
    execute_process(COMMAND ${program} ${words} --help
        OUTPUT_VARIABLE printed RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${program} ${words} --help failed: ${failed}")
    endif()
    set(file ${HELD}/${page}.txt)
    if(DEFINED ENV{YARVEL_UPDATE_GOLDEN})
        file(WRITE ${file} "${printed}")
        continue()
    endif()
    set(held "")
    if(EXISTS ${file})
        file(READ ${file} held)
    endif()
    if(NOT held STREQUAL printed)
        list(APPEND stale ${file})
    endif()
endforeach()
if(stale)
    string(REPLACE ";" "\n  " stale "${stale}")
    message(FATAL_ERROR "The front door's copy of the help differs from the program's:\n  ${stale}\n"
        "After a change of the help: cd build/asan && YARVEL_UPDATE_GOLDEN=1 ctest -R HeldHelp")
endif()
message(STATUS "Every held help is the program's own")
