# SPDX-License-Identifier: MIT
# Writes, at build time, what the package says of the licences, read from the files that hold
# them rather than restated: COPYRIGHT (the code's LICENSE, then each font's, for
# /usr/share/doc/NAME/copyright) and METAINFO (METAINFO_IN with the licence's SPDX name filled in).
# FONTS are the rows of cmake/Fonts.cmake joined with ",".
if(NOT EXISTS ${LICENSE})
    message(FATAL_ERROR "${LICENSE} is missing: the package names the code's licence from it")
endif()
file(READ ${LICENSE} licence)
string(STRIP "${licence}" licence)

# The licence's SPDX name, from its title line.
string(REGEX MATCH "^[^\n]*" title "${licence}")
if(title MATCHES "^MIT License")
    set(YARVEL_LICENSE_ID MIT)
elseif(title MATCHES "Apache License" AND licence MATCHES "Version 2\\.0")
    set(YARVEL_LICENSE_ID Apache-2.0)
elseif(title MATCHES "zlib License")
    set(YARVEL_LICENSE_ID Zlib)
elseif(title MATCHES "BSD 3-Clause")
    set(YARVEL_LICENSE_ID BSD-3-Clause)
elseif(title MATCHES "BSD 2-Clause")
    set(YARVEL_LICENSE_ID BSD-2-Clause)
elseif(title MATCHES "GNU GENERAL PUBLIC LICENSE" AND licence MATCHES "Version 3")
    set(YARVEL_LICENSE_ID GPL-3.0-or-later)
elseif(title MATCHES "GNU GENERAL PUBLIC LICENSE" AND licence MATCHES "Version 2")
    set(YARVEL_LICENSE_ID GPL-2.0-or-later)
elseif(title MATCHES "Mozilla Public License Version 2\\.0")
    set(YARVEL_LICENSE_ID MPL-2.0)
else()
    message(FATAL_ERROR "${LICENSE}: which licence \"${title}\" is cannot be told: "
        "name it in cmake/LicenceTexts.cmake")
endif()

set(rule "------------------------------------------------------------------------------")
set(text "This is the Debian package of ${NAME} ${VERSION}, built from its own sources.\n\n")
string(APPEND text "The code and every generated picture, sound and table (${YARVEL_LICENSE_ID}):\n\n"
    "${licence}\n")
string(REPLACE "," ";" fonts "${FONTS}")
foreach(row ${fonts})
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 font)
    list(GET fields 1 package)
    list(GET fields 2 source)
    list(GET fields 3 shipped)
    get_filename_component(file ${source} NAME)
    string(APPEND text "\n${rule}\n")
    if(shipped STREQUAL "link")
        string(APPEND text "usr/share/${NAME}/font/${font}.ttf links to ${source} of the Debian "
            "package ${package}, which this package depends on; its copyright is in "
            "/usr/share/doc/${package}/copyright.\n")
    else()
        file(READ /usr/share/doc/${package}/copyright font_copyright)
        string(APPEND text "usr/share/${NAME}/font/${font}.ttf is ${file}, copied from the Debian "
            "package ${package}, whose copyright file follows.\n\n${font_copyright}")
    endif()
endforeach()
file(WRITE ${COPYRIGHT} "${text}")
configure_file(${METAINFO_IN} ${METAINFO} @ONLY)
