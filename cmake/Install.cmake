# What `cmake --install BUILD --prefix P` puts where: the game in P/bin/, every generated asset
# under P/share/yarvel/ (the game finds them from its own folder), the menu entry and the icons
# in the freedesktop places, the code's licence where Debian looks for a package's copyright.
install(TARGETS yarvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Build folders made before the asset rules kept their own files apart still hold those, and
# the music's intermediate WAVs, beside the assets.
install(DIRECTORY ${YARVEL_ASSET_OUT}/ DESTINATION ${YARVEL_INSTALL_ASSET_DIR}
    PATTERN CMakeFiles EXCLUDE PATTERN *.cmake EXCLUDE PATTERN tunes EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/yarvel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The art tool draws the icon at these sizes (tools/artgen/families/appicon.cpp).
foreach(size 64 128 256)
    install(FILES ${YARVEL_ASSET_OUT}/Icons/app_icon_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${PROJECT_NAME}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
