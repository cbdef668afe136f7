# SPDX-License-Identifier: MIT
# Copies the game's fonts (cmake/Fonts.cmake names them) into the assets, each with its package's
# copyright file beside it as NAME.LICENSE.txt.
set(font_out ${YARVEL_ASSET_OUT}/font)
foreach(entry ${YARVEL_FONTS})
    yarvel_row_fields("${entry}" name package source)
    set(licence /usr/share/doc/${package}/copyright)
    foreach(needed ${source} ${licence})
        if(NOT EXISTS ${needed})
            message(FATAL_ERROR "${needed} is missing: install the Debian package ${package} (./yarvel setup)")
        endif()
    endforeach()
    add_custom_command(
        OUTPUT ${font_out}/${name}.ttf ${font_out}/${name}.LICENSE.txt
        COMMAND ${CMAKE_COMMAND} -E make_directory ${font_out}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${font_out}/${name}.ttf
        COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${font_out}/${name}.LICENSE.txt
        DEPENDS ${source} ${licence}
        COMMENT "Copying font/${name}.ttf from ${package}"
        VERBATIM)
    list(APPEND YARVEL_ASSET_FILES ${font_out}/${name}.ttf ${font_out}/${name}.LICENSE.txt)
endforeach()
