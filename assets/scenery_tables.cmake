# SPDX-License-Identifier: MIT
# The rental pictures follow the rental table and the option pictures the text table, so
# those two image families are redrawn when their table changes (their rules are in art.cmake).
foreach(pair "scenery_rental:rental.csv" "scenery_icons:text.csv")
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 family)
    list(GET pair 1 table)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tables/${table})
        add_custom_command(OUTPUT ${art_stamps}/${family}.stamp APPEND
                           DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tables/${table})
    endif()
endforeach()
