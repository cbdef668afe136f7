# SPDX-License-Identifier: MIT
# The Debian package (`./yarvel package`, or cpack in a build folder): the install rules under
# /usr, its dependencies read off the executable's linked libraries by dpkg-shlibdeps, so they
# are the runtime libraries alone.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tapping game: a dad with a sword against food monsters")
# Lines short enough for every package tool (CPack puts the space before each).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "The hero, a dad with a sword, fights food monsters stage after stage, ten\n"
    "stages a day with a boss at the end. Coins and cubes buy upgrades, helper\n"
    "friends, gold boxes that pay idle income and shop items; rebirth trades\n"
    "progress for a lasting bonus, and the game pays for the time it was closed.\n"
    "It speaks English, Korean and Japanese; its pictures and sounds are made by\n"
    "the game's own tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${YARVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the package links rather than copies (cmake/Install.cmake).
if(YARVEL_FONT_PACKAGES)
    list(REMOVE_DUPLICATES YARVEL_FONT_PACKAGES)
    string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${YARVEL_FONT_PACKAGES}")
endif()
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${YARVEL_HOMEPAGE_URL}")
include(CPack)
