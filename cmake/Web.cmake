# The game as a web page (emcmake; ./yarvel web): yarvel.html with yarvel.js, yarvel.wasm and
# yarvel.data, the asset folders of a native build packed in the last, at /assets.
set(YARVEL_WEB_ASSETS "" CACHE PATH "The generated asset folder of a native build, packed into the page")
if(NOT IS_DIRECTORY "${YARVEL_WEB_ASSETS}")
    message(FATAL_ERROR "YARVEL_WEB_ASSETS: \"${YARVEL_WEB_ASSETS}\" is no folder of generated assets")
endif()

set(web_dir ${CMAKE_SOURCE_DIR}/web)
target_sources(yarvel PRIVATE ${web_dir}/PageSavedGame.cpp)
set_target_properties(yarvel PROPERTIES SUFFIX ".html")
target_link_options(yarvel PRIVATE
    "SHELL:--shell-file ${web_dir}/shell.html"
    "SHELL:--pre-js ${web_dir}/saves.js"
    "SHELL:--preload-file ${YARVEL_WEB_ASSETS}@/assets"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXPORTED_RUNTIME_METHODS=FS,ccall
    -sEXPORTED_FUNCTIONS=_main,_yarvel_page_file_chosen,_yarvel_page_saved_game)
set_property(TARGET yarvel APPEND PROPERTY LINK_DEPENDS
    ${web_dir}/shell.html ${web_dir}/saves.js)
