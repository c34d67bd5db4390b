# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where an installed Lumora puts its files, laid out as a Linux game: a launcher in games/, the
# program beside its private files, the pictures and first records under share/games/lumora,
# and the desktop entry, icon, metainfo and manual pages where the desktop looks for them.
include(GNUInstallDirs)

set(LUMORA_APP_ID io.github.lumora.Lumora)
# Folders under the installation prefix; the launcher finds the others relative to its own.
set(LUMORA_INSTALL_GAMESDIR games CACHE STRING "Where the launcher goes, relative to the prefix")
set(LUMORA_INSTALL_PROGRAMDIR lib/games/lumora CACHE STRING
    "Where the program itself goes, relative to the prefix")
set(LUMORA_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/lumora CACHE STRING
    "Where the pictures and first records go, relative to the prefix")

install(TARGETS lumora RUNTIME DESTINATION ${LUMORA_INSTALL_PROGRAMDIR})
# A stripped installation (the package's, or `cmake --install --strip`) also drops the compiler's
# identification notes, as Debian strips its own programs.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LUMORA_INSTALL_PROGRAMDIR}/lumora\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")

# The launcher copies the shipped data into the player's folder and starts the program there.
file(RELATIVE_PATH LAUNCHER_TO_DATA /prefix/${LUMORA_INSTALL_GAMESDIR}
     /prefix/${LUMORA_INSTALL_GAMEDATADIR})
file(RELATIVE_PATH LAUNCHER_TO_PROGRAM /prefix/${LUMORA_INSTALL_GAMESDIR}
     /prefix/${LUMORA_INSTALL_PROGRAMDIR}/lumora)
configure_file(dist/lumora.in ${CMAKE_CURRENT_BINARY_DIR}/dist/lumora @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/dist/lumora DESTINATION ${LUMORA_INSTALL_GAMESDIR})

# Whatever data/ holds: the pictures and the first records table.
install(DIRECTORY data/ DESTINATION ${LUMORA_INSTALL_GAMEDATADIR} PATTERN ".*" EXCLUDE)

install(FILES dist/${LUMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES dist/${LUMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

foreach(size 16 32 48 64 128 256)
  install(FILES dist/icons/lumora-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${LUMORA_APP_ID}.png)
endforeach()
install(FILES dist/icons/lumora.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${LUMORA_APP_ID}.svg)

# Manual pages go compressed, as Debian keeps them; -n leaves out the time, so builds repeat.
set(english_page ${CMAKE_CURRENT_BINARY_DIR}/dist/en/lumora.6.gz)
set(russian_page ${CMAKE_CURRENT_BINARY_DIR}/dist/ru/lumora.6.gz)
add_custom_command(OUTPUT ${english_page} ${russian_page}
    COMMAND ${CMAKE_COMMAND} -E make_directory dist/en dist/ru
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/dist/lumora.6 > ${english_page}
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/dist/lumora.ru.6 > ${russian_page}
    DEPENDS dist/lumora.6 dist/lumora.ru.6
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "Compressing the manual pages" VERBATIM)
add_custom_target(lumora_manual ALL DEPENDS ${english_page} ${russian_page})
install(FILES ${english_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${russian_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
