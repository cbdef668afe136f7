# SPDX-License-Identifier: MIT
# What `cmake --install BUILD --prefix P` puts where: the game in P/bin/ (P/games/ in the Debian
# package), every generated asset under P/share/yarvel/ (the game finds them from its own
# folder), the menu entry, the AppStream metainfo and the icons in the freedesktop places, the
# manual page, and the copyright and changelog where Debian looks for them.
install(TARGETS yarvel RUNTIME DESTINATION ${YARVEL_INSTALL_BINDIR})
# A package links the fonts Debian ships instead of copying them (cmake/Fonts.cmake says which).
set(linked_fonts "")
set(font_links "")
foreach(entry ${YARVEL_FONTS})
    yarvel_row_fields("${entry}" name package source shipped)
    if(YARVEL_LINK_SYSTEM_FONTS AND shipped STREQUAL "link")
        list(APPEND linked_fonts PATTERN ${name}.* EXCLUDE)
        list(APPEND font_links ${name}|${source})
        list(APPEND YARVEL_FONT_PACKAGES ${package})
    endif()
endforeach()
# Build folders made before the asset rules kept their own files apart still hold those, and
# the music's intermediate WAVs, beside the assets.
install(DIRECTORY ${YARVEL_ASSET_OUT}/ DESTINATION ${YARVEL_INSTALL_ASSET_DIR}
    PATTERN CMakeFiles EXCLUDE PATTERN *.cmake EXCLUDE PATTERN tunes EXCLUDE ${linked_fonts})
foreach(link ${font_links})
    yarvel_row_fields("${link}" name source)
    # Relative, as Debian wants links inside /usr, from the prefix the install is made for.
    install(CODE "set(folder \"\${CMAKE_INSTALL_PREFIX}/${YARVEL_INSTALL_ASSET_DIR}/font\")
file(RELATIVE_PATH target \"\${folder}\" ${source})
file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/${name}.ttf\" SYMBOLIC)")
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/yarvel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The art tool draws the icon at these sizes (tools/artgen/families/appicon.cpp).
foreach(size 64 128 256)
    install(FILES ${YARVEL_ASSET_OUT}/Icons/app_icon_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${PROJECT_NAME}.png)
endforeach()

# The manual page, made from the game's own help.
set(man_page ${CMAKE_BINARY_DIR}/man/${PROJECT_NAME}.6.gz)
add_custom_command(OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:yarvel> -DOUT=${man_page}
        -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS yarvel ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Writing the manual page from yarvel --man-page"
    VERBATIM)

# The copyright and the metainfo name the code's licence as LICENSE states it.
set(copyright ${CMAKE_BINARY_DIR}/doc/copyright)
set(metainfo ${CMAKE_BINARY_DIR}/doc/${YARVEL_APPSTREAM_ID}.metainfo.xml)
string(REPLACE ";" "," fonts_joined "${YARVEL_FONTS}")
if(YARVEL_LINK_SYSTEM_FONTS)
    set(font_rows "${fonts_joined}")
else()
    string(REPLACE "|link" "|copy" font_rows "${fonts_joined}")
endif()
add_custom_command(OUTPUT ${copyright} ${metainfo}
    COMMAND ${CMAKE_COMMAND} -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DNAME=${PROJECT_NAME}
        -DVERSION=${PROJECT_VERSION} -DPROJECT_VERSION=${PROJECT_VERSION} -DFONTS=${font_rows}
        -DCOPYRIGHT=${copyright} -DMETAINFO_IN=${CMAKE_SOURCE_DIR}/assets/desktop/yarvel.metainfo.xml.in
        -DMETAINFO=${metainfo} -DYARVEL_APPSTREAM_ID=${YARVEL_APPSTREAM_ID}
        -DYARVEL_HOMEPAGE_URL=${YARVEL_HOMEPAGE_URL} -DYARVEL_SCREENSHOT_URL=${YARVEL_SCREENSHOT_URL}
        -P ${CMAKE_SOURCE_DIR}/cmake/LicenceTexts.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/cmake/LicenceTexts.cmake
        ${CMAKE_SOURCE_DIR}/assets/desktop/yarvel.metainfo.xml.in ${CMAKE_SOURCE_DIR}/cmake/Fonts.cmake
    COMMENT "Writing the copyright and the metainfo from LICENSE"
    VERBATIM)

# A native package's changelog, from its source with the version and maintainer filled in.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/doc/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(yarvel_package_texts ALL DEPENDS ${man_page} ${copyright} ${metainfo} ${changelog})

install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${copyright} ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
