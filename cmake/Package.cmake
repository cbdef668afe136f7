# SPDX-License-Identifier: MIT
# The Debian package (`./yarvel package`, or cpack in a build folder): the install rules under
# /usr, its dependencies read off the executable's linked libraries by dpkg-shlibdeps, so they
# are the runtime libraries alone.
set(YARVEL_PACKAGE_MAINTAINER "Yarvel developers <yarvel@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tapping game: a dad with a sword against food monsters")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "The hero fights food monsters stage after stage, ten stages a day with a boss at the end. "
    "Coins and cubes buy upgrades, helper friends, gold boxes that pay idle income and shop "
    "items; rebirth trades progress for a lasting bonus, and the game pays for the time it was "
    "closed. Its pictures and sounds are made by the game's own tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${YARVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
