# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by CPack from the install rules: `cmake --build <build> --target
# package` leaves lumora_<version>_<arch>.deb in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VENDOR "The Lumora developers")
set(CPACK_PACKAGE_CONTACT "${LUMORA_CONTACT_ADDRESS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory card game: find the pairs of matching pictures")
# Debian shows the description as it stands: lines within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Sixteen cards, eight pairs of pictures, lie face down on a four by four
board. Turn two cards at a time: a pair found stays open and scores, a wrong
pair costs a move. Three difficulties, six card backs, a top-ten records
table for every player. The game speaks Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first Debian revision of the release: the package's version is 1.0-1, and its changelog is
# a Debian changelog beside the upstream sources.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Lumora developers <${LUMORA_CONTACT_ADDRESS}>")
# The libraries the program links (Qt 6, libjpeg62-turbo, the C++ runtime) come from
# dpkg-shlibdeps; Qt's window-system plugins and the fonts are loaded at run time, so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own dialogs (the colour dialog, the message box buttons) in Russian; Qt's Wayland
# platform, on which the game runs natively where Wayland is the session (without it, through
# XWayland, pixel-doubled on a scaled screen).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

# Control files and folders readable by all and written by root only, whatever the umask of the
# build: CMake makes the folders on the way to an installed file with the umask's permissions.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_folders.cmake)

# The package's own documents go into the package only (component debian, left out of a plain
# `cmake --install`): the machine-readable copyright file, the Debian changelog compressed as
# Debian keeps it, and lintian's overrides.
set(debian_changelog ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory dist
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/dist/debian/changelog > ${debian_changelog}
    DEPENDS dist/debian/changelog
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "Compressing the Debian changelog" VERBATIM)
add_custom_target(lumora_debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES dist/debian/copyright ${debian_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES dist/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME lumora COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")

include(CPack)
