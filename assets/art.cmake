# Images: tools/artgen draws each family of images into ${YARVEL_ASSET_OUT}/<search folder>/.
# A family is the file tools/artgen/families/<name>.cpp; it is redrawn when one of its inputs
# changes: that file, tools/artgen/families/<name>/*, files under any folder assets/art/**/<name>/,
# the palette, or the shared code and data (tools/artgen/*, folders of families/ and assets/art/
# not named after a family).
# artgen itself leaves images whose bytes did not change untouched.
set(art_tool ${CMAKE_SOURCE_DIR}/tools/artgen)
set(art_src ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(art_stamps ${CMAKE_CURRENT_BINARY_DIR}/art-stamps)

file(GLOB art_family_files CONFIGURE_DEPENDS ${art_tool}/families/*.cpp)
file(GLOB art_core CONFIGURE_DEPENDS ${art_tool}/*.cpp ${art_tool}/*.h)
file(GLOB_RECURSE art_family_helpers CONFIGURE_DEPENDS ${art_tool}/families/*/*)
file(GLOB_RECURSE art_data CONFIGURE_DEPENDS ${art_src}/*)
list(FILTER art_data EXCLUDE REGEX "\\.md$")

set(art_names "")
foreach(file ${art_family_files})
    get_filename_component(name ${file} NAME_WE)
    list(APPEND art_names ${name})
endforeach()

# Code and data in a folder named after a family belong to it; the rest (the palette, helpers
# and data that several families use) are inputs of every family.
set(art_shared ${art_core})
foreach(file ${art_family_helpers} ${art_data})
    set(owned FALSE)
    foreach(name ${art_names})
        if(file MATCHES "/${name}/")
            set(owned TRUE)
        endif()
    endforeach()
    if(NOT owned)
        list(APPEND art_shared ${file})
    endif()
endforeach()

foreach(name ${art_names})
    set(inputs ${art_tool}/families/${name}.cpp ${art_shared})
    foreach(file ${art_family_helpers} ${art_data})
        if(file MATCHES "/${name}/")
            list(APPEND inputs ${file})
        endif()
    endforeach()
    add_custom_command(
        OUTPUT ${art_stamps}/${name}.stamp
        COMMAND ${CMAKE_COMMAND} -E make_directory ${art_stamps}
        COMMAND artgen --source ${art_src} --family ${name} --out ${YARVEL_ASSET_OUT}
                --stamp ${art_stamps}/${name}.stamp
        DEPENDS ${inputs}
        COMMENT "Drawing the ${name} images"
        VERBATIM)
    list(APPEND YARVEL_ASSET_FILES ${art_stamps}/${name}.stamp)
endforeach()
