# SPDX-License-Identifier: MIT
# Writes OUT, the manual page GAME prints with --man-page, compressed as Debian wants it (gzip
# -9n: no name or time inside, so the same build gives the same bytes).
get_filename_component(plain ${OUT} NAME_WLE)
get_filename_component(folder ${OUT} DIRECTORY)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${GAME} --man-page OUTPUT_FILE ${folder}/${plain} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${GAME} --man-page failed: ${failed}")
endif()
execute_process(COMMAND gzip -9nf ${folder}/${plain} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip ${folder}/${plain} failed: ${failed}")
endif()
