# SPDX-License-Identifier: MIT
# The game as a web page (emcmake; ./yarvel web): web/yarvel.html loads yarvel.js, which brings
# yarvel.wasm and yarvel.data. The tools run on the build machine, so the assets are a native
# build's, packed into the last at /assets, and the tables' key is the one they were scrambled
# with there.
set(YARVEL_WEB_NATIVE_BUILD "" CACHE PATH "A native build whose generated assets the page packs")
set(YARVEL_WEB_ASSETS "${YARVEL_WEB_NATIVE_BUILD}/assets")
if(NOT IS_DIRECTORY "${YARVEL_WEB_ASSETS}" OR NOT EXISTS "${YARVEL_WEB_NATIVE_BUILD}/CMakeCache.txt")
    message(FATAL_ERROR "YARVEL_WEB_NATIVE_BUILD: \"${YARVEL_WEB_NATIVE_BUILD}\" is no native build with generated assets")
endif()
load_cache("${YARVEL_WEB_NATIVE_BUILD}" READ_WITH_PREFIX native_ YARVEL_TABLE_KEY_SUFFIX)
target_compile_definitions(yarvel_game PRIVATE YARVEL_TABLE_KEY_SUFFIX="${native_YARVEL_TABLE_KEY_SUFFIX}")

# Emscripten's clang reads RapidJSON's iterator comparisons both ways round under C++20.
target_compile_options(yarvel_game PRIVATE -Wno-ambiguous-reversed-operator)

set(web_dir ${CMAKE_SOURCE_DIR}/web)
target_sources(yarvel PRIVATE ${web_dir}/PageSavedGame.cpp)
set_target_properties(yarvel PROPERTIES SUFFIX ".js")
target_link_options(yarvel PRIVATE
    "SHELL:--pre-js ${web_dir}/saves.js"
    "SHELL:--preload-file ${YARVEL_WEB_ASSETS}@/assets"
    -lidbfs.js
    # What SDL's audio and timers call in Emscripten's JavaScript library (its own port adds them).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-functions.txt"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXPORTED_RUNTIME_METHODS=FS,ccall
    -sEXPORTED_FUNCTIONS=_main,_yarvel_page_file_chosen,_yarvel_page_saved_game)
# A changed asset packs the page again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${YARVEL_WEB_ASSETS}/*")
set_property(TARGET yarvel APPEND PROPERTY LINK_DEPENDS ${web_dir}/saves.js
    ${web_dir}/library-functions.txt ${web_assets})
