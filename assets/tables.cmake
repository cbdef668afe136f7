# SPDX-License-Identifier: MIT
# The five data tables: each source under assets/tables/ is checked, then packed into the Data
# search folder under the name the game opens.

set(YARVEL_TABLE_KEY_SUFFIX "ZorbelQuintMaffyTwerks" CACHE STRING
    "The 22 ASCII letters that end every data table's scramble key (game and vuxtable)")
string(LENGTH "${YARVEL_TABLE_KEY_SUFFIX}" table_key_length)
if(NOT YARVEL_TABLE_KEY_SUFFIX MATCHES "^[A-Za-z]+$" OR NOT table_key_length EQUAL 22)
    message(FATAL_ERROR "YARVEL_TABLE_KEY_SUFFIX must be 22 ASCII letters, not \"${YARVEL_TABLE_KEY_SUFFIX}\"")
endif()
target_compile_definitions(vuxtable PRIVATE YARVEL_TABLE_KEY_SUFFIX="${YARVEL_TABLE_KEY_SUFFIX}")
# The game library is defined after the assets; the setting reaches it once it exists (the
# deferred call reads the cache variable when it runs, at the end of the top-level file).
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR}
    CALL target_compile_definitions yarvel_game PRIVATE YARVEL_TABLE_KEY_SUFFIX="${YARVEL_TABLE_KEY_SUFFIX}")

# source stem, table kind for the check, packed file name
set(yarvel_tables
    "food|food|Yarvel Data - Food.vux"
    "timebuff|timebuff|Yarvel Data - Time Buff.vux"
    "drip|drip|Yarvel Data - Drip.vux"
    "rental|rental|Yarvel Data - Rental Items.vux"
    "text|text|Yarvel Data - Text.vux")
foreach(entry ${yarvel_tables})
    yarvel_row_fields("${entry}" stem kind packed_name)
    set(source "${CMAKE_CURRENT_SOURCE_DIR}/tables/${stem}.csv")
    set(packed "${YARVEL_ASSET_OUT}/Data/${packed_name}")
    if(NOT EXISTS "${source}")
        message(WARNING "assets/tables/${stem}.csv is missing: \"${packed_name}\" is not built")
        continue()
    endif()
    add_custom_command(OUTPUT "${packed}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${YARVEL_ASSET_OUT}/Data"
        COMMAND vuxtable check "${source}" --table ${kind}
        COMMAND vuxtable pack "${source}" "${packed}"
        DEPENDS "${source}" vuxtable
        COMMENT "Checking and packing assets/tables/${stem}.csv"
        VERBATIM)
    list(APPEND YARVEL_ASSET_FILES "${packed}")
endforeach()
