# SPDX-License-Identifier: MIT
# The game's three fonts, copied from free-licensed Debian font packages (see packages.txt), each
# with its package's copyright file beside it as NAME.LICENSE.txt:
#   04b.ttf     the pixel font for numbers and counters (and English text): DotGothic16, drawn on a
#               16-pixel grid, readable digits and separators at counter sizes
#   dohyun.ttf  Korean, with Latin, digits, kana and the hanja of "日本語": Nanum Barun Gothic Bold
#   spoqa.ttf   Japanese, with Latin and digits: IPAex Gothic
set(font_out ${YARVEL_ASSET_OUT}/font)
set(font_table
    "04b|fonts-dotgothic16|/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"
    "dohyun|fonts-nanum|/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf"
    "spoqa|fonts-ipaexfont-gothic|/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf")
foreach(entry ${font_table})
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
