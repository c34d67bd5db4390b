# Where an installed Lumora puts its files.
include(GNUInstallDirs)
install(TARGETS lumora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
