# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by CPack from the install rules: `cmake --build <build> --target
# package` leaves lumora_<version>_<arch>.deb in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VENDOR "The Lumora developers")
set(CPACK_PACKAGE_CONTACT "${LUMORA_CONTACT_ADDRESS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory card game: find the pairs of matching pictures")
set(CPACK_PACKAGE_DESCRIPTION
    "Sixteen cards, eight pairs of pictures, lie face down on a four by four board. Turn two
cards at a time: a pair found stays open and scores, a wrong pair costs a move. Three
difficulties, six card backs, a top-ten records table for every player. The game speaks
Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Lumora developers <${LUMORA_CONTACT_ADDRESS}>")
# The libraries the program links (Qt 6, libjpeg62-turbo, the C++ runtime) come from
# dpkg-shlibdeps; Qt's window-system plugins and the fonts are loaded at run time, so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own dialogs (the colour dialog, the message box buttons) in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
