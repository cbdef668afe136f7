# SPDX-License-Identifier: MIT
# Images: tools/artgen draws each family of images into ${YARVEL_ASSET_OUT}/<search folder>/.
# A family is the file tools/artgen/families/<name>.cpp. Its inputs are that file, its own folders
# (tools/artgen/families/<name>/ and any folder named <name> under assets/art/), the folders it
# names in lines "// artgen uses: <folder from the repo root>", and what is shared: the drawing
# code in tools/artgen/ and tools/common/, the game's angle constant, and every other file of
# families/ and assets/art/ that no family owns (the palette among them). The build redraws a
# family when one of its inputs changes, and artgen leaves images whose bytes did not change
# untouched.
set(art_tool ${CMAKE_SOURCE_DIR}/tools/artgen)
set(art_src ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(art_stamps ${CMAKE_BINARY_DIR}/art-stamps)

file(GLOB art_family_files CONFIGURE_DEPENDS ${art_tool}/families/*.cpp)
file(GLOB art_core CONFIGURE_DEPENDS ${art_tool}/*.cpp ${art_tool}/*.h)
# So are the code the tools share and the game's own angle constant.
file(GLOB art_common CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/common/*.cpp
    ${CMAKE_SOURCE_DIR}/tools/common/*.h)
list(APPEND art_core ${art_common} ${CMAKE_SOURCE_DIR}/core/MathUtil.h)
file(GLOB_RECURSE art_family_helpers CONFIGURE_DEPENDS ${art_tool}/families/*/*)
file(GLOB_RECURSE art_data CONFIGURE_DEPENDS ${art_src}/*)
list(FILTER art_data EXCLUDE REGEX "\\.md$")

set(art_names "")
set(art_claimed "")
foreach(file ${art_family_files})
    get_filename_component(name ${file} NAME_WE)
    list(APPEND art_names ${name})
    set(art_uses_${name} "")
    file(STRINGS ${file} uses REGEX "^// artgen uses: ")
    foreach(line ${uses})
        string(REGEX REPLACE "^// artgen uses: *" "" folder "${line}")
        list(APPEND art_uses_${name} ${CMAKE_SOURCE_DIR}/${folder}/)
        list(APPEND art_claimed ${CMAKE_SOURCE_DIR}/${folder}/)
    endforeach()
endforeach()

set(art_shared ${art_core})
foreach(file ${art_family_helpers} ${art_data})
    set(owned FALSE)
    foreach(name ${art_names})
        if(file MATCHES "/${name}/")
            set(owned TRUE)
        endif()
    endforeach()
    foreach(folder ${art_claimed})
        string(FIND "${file}" "${folder}" at)
        if(at EQUAL 0)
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
        foreach(folder ${art_uses_${name}})
            string(FIND "${file}" "${folder}" at)
            if(at EQUAL 0)
                list(APPEND inputs ${file})
            endif()
        endforeach()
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
